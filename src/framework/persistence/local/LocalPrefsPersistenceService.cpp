/*
 * Passes each operation straight to the device's local store. The plain methods run on the
 * caller's thread, while the asynchronous ones hand the same store call to a worker.
 */
#include "framework/persistence/local/LocalPrefsPersistenceService.h"

#include "platform/storage/LocalStore.h"

using namespace Engine;
using Platform::LocalStore;

namespace Zelkra {

std::string LocalPrefsPersistenceService::GetData(const std::string& key) const {
    return LocalStore::Get().GetString(key);
}

// The destination is ignored, since there is no other place to write to.
void LocalPrefsPersistenceService::SaveData(const std::string& key, const std::string& value,
                                            PersistentDataDestination) {
    LocalStore::Get().SetString(key, value);
}

void LocalPrefsPersistenceService::Delete(const std::string& key) {
    LocalStore::Get().DeleteKey(key);
}

bool LocalPrefsPersistenceService::HasKey(const std::string& key) const {
    return LocalStore::Get().HasKey(key);
}

Task<std::string> LocalPrefsPersistenceService::GetDataAsync(std::string key) const {
    // The store is fetched on the calling thread, before the worker starts. The key is captured by
    // value, because this function's parameter is gone once it returns.
    return RunOnWorker([&store = LocalStore::Get(), key] { return store.GetString(key); });
}

Task<> LocalPrefsPersistenceService::SaveDataAsync(std::string key, std::string value, PersistentDataDestination) {
    return RunOnWorker([&store = LocalStore::Get(), key, value] { store.SetString(key, value); });
}

Task<> LocalPrefsPersistenceService::DeleteAsync(std::string key) {
    return RunOnWorker([&store = LocalStore::Get(), key] { store.DeleteKey(key); });
}

} // namespace Zelkra
