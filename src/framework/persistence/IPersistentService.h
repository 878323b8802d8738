#pragma once

#include "framework/core/Services.h"
#include "framework/persistence/PersistentObject.h"

namespace Zelkra {

/// The storage under the persistence manager: texts by key.
class IPersistentService : public virtual IService {
public:
    /// Empty for a key that is not stored; only `HasKey` tells the two apart.
    virtual std::string GetData(const std::string& key) const = 0;
    virtual void SaveData(const std::string& key, const std::string& value,
                          PersistentDataDestination destination = PersistentDataDestination::Online) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    // Unless a service has slow work to do, these have ended when they return.
    virtual Engine::Task<std::string> GetDataAsync(std::string key) const;
    virtual Engine::Task<> SaveDataAsync(std::string key, std::string value,
                                         PersistentDataDestination destination = PersistentDataDestination::Online);
    virtual Engine::Task<> DeleteAsync(std::string key);

    /// None if no record is stored. Throws if the text is no `T`.
    template <class T>
    std::optional<T> GetData(const std::string& key) const {
        return StoredText::Read<T>(GetData(key));
    }
    template <Engine::Described T>
    void SaveData(const std::string& key, const T& data) {
        SaveData(key, StoredText::Write(data), DestinationOf<T>());
    }
    template <class T>
    Engine::Task<std::optional<T>> GetDataAsync(std::string key) const {
        co_return StoredText::Read<T>(co_await GetDataAsync(key));
    }
    template <Engine::Described T>
    Engine::Task<> SaveDataAsync(std::string key, const T& data) {
        return SaveDataAsync(std::move(key), StoredText::Write(data), DestinationOf<T>());
    }
};

} // namespace Zelkra
