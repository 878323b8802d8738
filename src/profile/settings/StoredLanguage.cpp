/*
 * Chooses the game's language at start and keeps the choice in the local store under one key.
 * Restore prefers the stored value; without one it goes through Switch and then Remember.
 */
#include "profile/settings/StoredLanguage.h"

#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;

namespace Dorevi::StoredLanguage {

constexpr const char* Key = "Language";

void Restore() {
    if (const auto language = Platform::LocalStore::Get().FindString(Key)) {
        Localization::SetLanguage(*language);
    } else {
        if (!Switch(Platform::Device::Language())) {
            Localization::SetLanguage(Localization::DefaultLanguage);
        }
        // Stores the default as well, so later starts no longer ask the device.
        Remember();
    }
}

void Remember() {
    Platform::LocalStore::Get().SetString(Key, Localization::Language());
}

bool Switch(std::string_view language) {
    // Cuts at the first separator: "de_AT" gives "de". Without a separator the whole text remains.
    const std::string_view withoutRegion = language.substr(0, language.find_first_of("-_ ("));
    return Localization::SetLanguage(language) || Localization::SetLanguage(withoutRegion);
}

} // namespace Dorevi::StoredLanguage
