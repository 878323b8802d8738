#include "services/cloud/Bookkeeping.h"

#include "engine/Engine.h"
#include "framework/persistence/encoding/Crypto.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;
using Platform::LocalStore;

namespace Dorevi::Bookkeeping {

namespace {

constexpr std::int64_t HighestCounter = 1 << 24;

std::string Reversed(std::string_view text) {
    std::u32string points = ToCodePoints(text);
    std::ranges::reverse(points);
    return FromCodePoints(points);
}

/// The id under that key, which is made and stored if there is none.
std::string StoredId(const char* key, std::string (*make)()) {
    if (LocalStore::Get().GetString(key).empty()) {
        LocalStore::Get().SetString(key, make());
    }
    return LocalStore::Get().GetString(key);
}

} // namespace

bool IsOwnKey(const std::string& key) {
    constexpr std::array keys{DataIdKey,          DeviceIdKey,    CounterKey,        SignInType,
                              SystemSignInLinked, ForceClearFlag, ForceClearCounter, ForceClearSignedIn};
    return Contains(keys, key);
}

std::string IdHash(std::string_view identifier) {
    const std::string salt = Platform::Settings::Get().Text("Save.IdSalt");
    return Zelkra::Crypto::Md5(Reversed(salt) + std::string(identifier) + Reversed(identifier) + salt);
}

std::string DeviceId() {
    return StoredId(DeviceIdKey, [] { return IdHash(Platform::Device::UniqueId()); });
}

std::string DataId() {
    return StoredId(DataIdKey, &DeviceId);
}

void SetDataId(std::string id) {
    LocalStore::Get().SetString(DataIdKey, std::move(id));
}

std::int64_t Counter() {
    return TruncateToInt(LocalStore::Get().GetFloat(CounterKey));
}

void SetCounter(std::int64_t counter) {
    LocalStore::Get().SetFloat(CounterKey, static_cast<float>(Clamp<std::int64_t>(counter, 0, HighestCounter)));
}

} // namespace Dorevi::Bookkeeping
