#pragma once

#include "framework/persistence/PersistentObject.h"

// Ways straight into the device's local store. Nothing that they write is mirrored to the cloud record.

namespace Zelkra {

namespace PersistenceService {

/// Empty for a key that is not stored.
std::string GetString(const std::string& key);
void SetString(const std::string& key, std::string value);
bool HasKey(const std::string& key);

} // namespace PersistenceService

namespace SimpleJsonLocalStorage {

template <class T>
void Set(const std::string& key, const T& value) {
    PersistenceService::SetString(key, Engine::Json::Write(value));
}

/// Throws unless a `T` is stored.
template <class T>
T Get(const std::string& key) {
    return Engine::Json::Read<T>(PersistenceService::GetString(key));
}

/// None unless a `T` is stored.
template <class T>
std::optional<T> GetOrNull(const std::string& key) {
    try {
        return Get<std::optional<T>>(key);
    } catch (const Engine::Error&) {
        return std::nullopt;
    }
}

bool Exists(const std::string& key);
void Delete(const std::string& key);

} // namespace SimpleJsonLocalStorage

/// Runs a read of what `source` names, and tells whether it worked; an error is logged.
bool TryReading(std::string_view source, const std::function<void()>& read);
/// The same for a write.
bool TryWriting(std::string_view key, const std::function<void()>& write);

/// Records that may be enciphered with their key as the password. Both operations log an error and give false for it.
namespace PersistentPrefs {

bool LoadText(const std::string& key, const std::function<void(const std::string&)>& onLoaded, bool encrypt);
bool SaveText(const std::string& key, const std::string& text, bool encrypt);

/// False also, and silently, for a key that is not stored.
template <class T>
bool Load(const std::string& key, const std::function<void(T)>& onLoaded, bool encrypt) {
    return LoadText(key, [&](const std::string& text) { onLoaded(Engine::Json::Read<T>(text)); }, encrypt);
}

template <class T>
bool Save(const std::string& key, const T& data, bool encrypt) {
    return SaveText(key, Engine::Json::Write(data), encrypt);
}

} // namespace PersistentPrefs

} // namespace Zelkra
