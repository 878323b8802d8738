#include "profile/settings/StoredLanguage.h"

#include "engine/text/Localization.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;

namespace Dorevi::StoredLanguage {

constexpr const char* Key = "Language";

void Restore() {
    if (const auto language = Platform::LocalStore::Get().FindString(Key)) {
        Localization::SetLanguage(*language);
    }
}

void Remember() {
    Platform::LocalStore::Get().SetString(Key, Localization::Language());
}

} // namespace Dorevi::StoredLanguage
