/*
 * Reads and writes the device's local store directly, for plain strings, JSON values and
 * optionally enciphered records. The enciphered kind goes through a common guard that turns
 * exceptions into a logged error and a false result. The templates in the header add the JSON
 * conversion around these functions.
 */
#include "framework/persistence/local/LocalStorage.h"

#include "framework/persistence/encoding/Crypto.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;
using Platform::LocalStore;

namespace Zelkra {

namespace {

// Catches what derives from std::exception; anything else passes through to the caller.
bool TryParsing(std::string_view direction, std::string_view subject, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Console::Error(Format("Cannot parse {0} {1} Stack : {2}", direction, subject, error.what()));
        return false;
    }
}

} // namespace

std::string PersistenceService::GetString(const std::string& key) {
    return LocalStore::Get().GetString(key);
}

void PersistenceService::SetString(const std::string& key, std::string value) {
    LocalStore::Get().SetString(key, std::move(value));
}

bool PersistenceService::HasKey(const std::string& key) {
    return LocalStore::Get().HasKey(key);
}

bool SimpleJsonLocalStorage::Exists(const std::string& key) {
    return LocalStore::Get().HasKey(key);
}

void SimpleJsonLocalStorage::Delete(const std::string& key) {
    LocalStore::Get().DeleteKey(key);
}

bool TryReading(std::string_view source, const std::function<void()>& read) {
    return TryParsing("from", source, read);
}

bool TryWriting(std::string_view key, const std::function<void()>& write) {
    return TryParsing("to", key, write);
}

bool PersistentPrefs::LoadText(const std::string& key, const std::function<void(const std::string&)>& onLoaded,
                               bool encrypt) {
    const std::optional<std::string> text = LocalStore::Get().FindString(key);
    // A missing key ends here without a log entry. Deciphering and the callback both run inside
    // the guard, so a JSON error thrown by the callback also gives false.
    return text && TryReading(*text, [&] { onLoaded(encrypt ? Crypto::Decrypt(*text, key) : *text); });
}

bool PersistentPrefs::SaveText(const std::string& key, const std::string& text, bool encrypt) {
    // Encrypt runs before the store is touched, so when it throws, as for a key of unsuitable
    // length, the old record stays. The key is the password, so an enciphered record cannot be
    // read under another key.
    return TryWriting(key, [&] { LocalStore::Get().SetString(key, encrypt ? Crypto::Encrypt(text, key) : text); });
}

} // namespace Zelkra
