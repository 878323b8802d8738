#pragma once

#include "engine/Engine.h"

namespace Zelkra {

class IPersistenceManager;

enum class PersistentDataDestination {
    Local = 0, ///< Stays on the device.
    Online = 1 ///< Is also mirrored to the cloud record.
};

/// A record that says where it belongs. All others are mirrored.
///
///     static constexpr auto PreferredDestination = Zelkra::PersistentDataDestination::Local;
template <class T>
concept IPersistentData = requires { PersistentDataDestination{T::PreferredDestination}; };

template <class T>
constexpr PersistentDataDestination DestinationOf() {
    if constexpr (IPersistentData<T>) {
        return T::PreferredDestination;
    } else {
        return PersistentDataDestination::Online;
    }
}

/// How values are stored: text as it is, numbers as their digits, and records as JSON.
namespace StoredText {

template <class T>
std::string Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return Engine::Json::Write(value);
    }
}

/// None where the text holds no record. Throws `FormatError` for one that is no `T`.
template <class T>
std::optional<T> Read(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        const Engine::Value data = text.empty() ? Engine::Value() : Engine::Json::Parse(text);
        return data.IsNull() ? std::nullopt : std::optional(Engine::Json::FromValue<T>(data));
    }
}

} // namespace StoredText

/// Something that is saved under a key. It registers once, then loads, and saves itself whenever it changes.
class IPersistentObject {
public:
    virtual ~IPersistentObject() = default;

    virtual std::string Key() const = 0;
    virtual void RegisterToManager(Engine::Ref<IPersistenceManager> manager) = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// A persistent object as the manager sees it, whatever its record. Implement `IPersistentDataObject` instead.
class IPersistentRecordOwner : public virtual IPersistentObject {
public:
    /// Nothing usable is stored: set the defaults. Also follows an `OnLoadSuccessful` that threw halfway.
    virtual void OnLoadUnSuccessful() = 0;

    /// Hands the object the record in that text, and tells whether there was one.
    virtual bool TakeStoredText(const std::string& text) = 0;
    /// None if the object has nothing to store.
    virtual std::optional<std::string> MakeStoredText() = 0;
    virtual PersistentDataDestination Destination() const = 0;
};

/// A persistent object whose record is a `T`: a struct with a `Describe`, a number or a text.
template <class T>
class IPersistentDataObject : public virtual IPersistentRecordOwner {
public:
    virtual void OnLoadSuccessful(T loadedData) = 0;
    /// The record to store now. Giving none leaves the stored one, and is logged as an error.
    virtual std::optional<T> OnSave() = 0;

protected:
    /// None where the text holds no record; throws for one that is no `T`. An object may mend what it reads here.
    virtual std::optional<T> ReadStoredText(const std::string& text) { return StoredText::Read<T>(text); }

private:
    bool TakeStoredText(const std::string& text) final {
        std::optional<T> record = ReadStoredText(text);
        if (!record) {
            return false;
        }
        OnLoadSuccessful(std::move(*record));
        return true;
    }
    std::optional<std::string> MakeStoredText() final {
        const std::optional<T> record = OnSave();
        return record ? std::optional(StoredText::Write(*record)) : std::nullopt;
    }
    PersistentDataDestination Destination() const final { return DestinationOf<T>(); }
};

/// A migrating object as the manager sees it. Implement `IMigrationPersistentDataObject` instead.
class IMigratingRecordOwner : public virtual IPersistentRecordOwner {
public:
    /// The key under which an older version stored it; may be empty.
    virtual std::string MigrationKey() const = 0;
    /// Hands the object the older record in that text, and tells whether there was one.
    virtual bool TakeOlderText(const std::string& text) = 0;
};

/// A persistent object that can be filled once from the `TMigration` that an older version stored under another key.
template <class T, class TMigration>
class IMigrationPersistentDataObject : public virtual IPersistentDataObject<T>, public virtual IMigratingRecordOwner {
public:
    virtual void OnMigratedLoaded(TMigration data) = 0;

private:
    bool TakeOlderText(const std::string& text) final {
        std::optional<TMigration> record = StoredText::Read<TMigration>(text);
        if (!record) {
            return false;
        }
        OnMigratedLoaded(std::move(*record));
        return true;
    }
};

} // namespace Zelkra
