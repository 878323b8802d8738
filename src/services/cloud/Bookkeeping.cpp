/*
 * Keeps the save store's own entries in the local store and derives the ids among them. An id is
 * computed on first use and then read back, and the data id starts as a copy of the device id.
 */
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

// 16777216, up to which a float holds each whole number exactly; 16777217 would round back to it
// and the counter would stand still.
constexpr std::int64_t HighestCounter = 1 << 24;

// Works on code points, so a character of several bytes is not torn apart.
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
    // A key added to the header has to be added here too, or it will not count as one of the
    // store's own.
    constexpr std::array keys{DataIdPrefName,    DeviceIdPrefName,   DataCounterPrefName,
                              SignInType,        SystemSignInLinked, ForceClearFlag,
                              ForceClearCounter, ForceClearSignedIn, CounterLost};
    return Contains(keys, key);
}

std::string GetMd5(std::string_view identifier) {
    const std::string salt = Platform::Settings::Get().Text("Save.IdSalt");
    // With the salt "xy" and the identifier "ab", the hashed text is "yxabbaxy". Another salt or
    // order would give the same device a different id.
    return Zelkra::Crypto::Md5(Reversed(salt) + std::string(identifier) + Reversed(identifier) + salt);
}

std::string DeviceId() {
    return StoredId(DeviceIdPrefName, [] { return GetMd5(Platform::Device::UniqueId()); });
}

std::string DataId() {
    return StoredId(DataIdPrefName, &DeviceId);
}

void SetDataId(std::string id) {
    LocalStore::Get().SetString(DataIdPrefName, std::move(id));
}

SignInServiceType CurrentSignInServiceType() {
    // The stored number is the enum's own value, so renumbering the enum would change what
    // existing entries mean.
    return static_cast<SignInServiceType>(LocalStore::Get().GetInt(SignInType));
}

void SetCurrentSignInServiceType(SignInServiceType type) {
    LocalStore::Get().SetInt(SignInType, static_cast<int>(type));
}

std::int64_t DataCounter() {
    return TruncateToInt(LocalStore::Get().GetFloat(DataCounterPrefName));
}

void SetDataCounter(std::int64_t counter) {
    // A counter of -5 is stored as 0, and one of 20000000 as 16777216.
    LocalStore::Get().SetFloat(DataCounterPrefName,
                               static_cast<float>(Clamp<std::int64_t>(counter, 0, HighestCounter)));
}

bool IsCounterLost() {
    return LocalStore::Get().GetInt(CounterLost) == 1;
}

void SetCounterLost(bool lost) {
    if (lost) {
        LocalStore::Get().SetInt(CounterLost, 1);
    } else {
        LocalStore::Get().DeleteKey(CounterLost);
    }
}

} // namespace Dorevi::Bookkeeping
