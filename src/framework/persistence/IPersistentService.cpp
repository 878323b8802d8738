/*
 * The default asynchronous forms run the blocking virtual inside a coroutine, so a service that
 * overrides just the blocking methods offers both.
 */
#include "framework/persistence/IPersistentService.h"

using namespace Engine;

namespace Zelkra {

Task<std::string> IPersistentService::GetDataAsync(std::string key) const {
    co_return GetData(key);
}

Task<> IPersistentService::SaveDataAsync(std::string key, std::string value, PersistentDataDestination destination) {
    co_return SaveData(key, value, destination);
}

Task<> IPersistentService::DeleteAsync(std::string key) {
    co_return Delete(key);
}

} // namespace Zelkra
