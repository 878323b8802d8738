/*
 * Text assets that look a key up in the localization under their own asset name and then in their
 * own list. The content check goes through the same virtual lookup, so it judges a subclass by the
 * texts that subclass would return.
 */
#include "framework/core/text/TextResources.h"

#include "engine/text/Localization.h"
#include "framework/logging/Log.h"

using namespace Engine;

namespace Zelkra {

void TextKeyResource::Describe(Class<TextKeyResource>& type) {
    type.Required("Key", &TextKeyResource::Key).Field("Value", &TextKeyResource::Value);
}

void LocalizationTextResource::Describe(Class<LocalizationTextResource>& type) {
    type.Field("Texts", &LocalizationTextResource::m_Texts);
}
ENGINE_CLASS(LocalizationTextResource, TextResource);
ENGINE_CLASS(HintsTextResource, LocalizationTextResource);
ENGINE_CLASS(HeroStatsDescriptions, LocalizationTextResource);

std::string LocalizationTextResource::GetByKey(std::string_view key) const {
    // The asset's name is part of the term, so renaming the asset changes where its texts are
    // sought. The fallback serves a missing term; one that is found but empty stays empty.
    return Localization::Find(Format("{0}/{1}", AssetName(), key)).value_or(DefaultText(key));
}

std::string LocalizationTextResource::DefaultText(std::string_view key) const {
    const auto* text = FindIf(m_Texts, [&](const TextKeyResource& each) { return each.Key == key; });
    return text ? text->Value : "";
}

void LocalizationTextResource::CheckContent(std::vector<std::string>& problems) const {
    for (const TextKeyResource& text : m_Texts) {
        // An entry without a Value passes as long as its term has a text.
        if (GetByKey(text.Key).empty()) {
            problems.push_back(Format("the key {1} needs a Value, or the term {0}/{1}", AssetName(), text.Key));
        }
    }
}

std::string HintsTextResource::GetByIndex(int index) const {
    if (index < 0 || index >= CountOf(Texts())) {
        Log::Error(Format("Trying to get hint resource of non existing index {0}", index));
        return "";
    }
    // The index follows the order in content; the text itself still comes through the
    // localization.
    return GetByKey(Texts()[index].Key);
}

} // namespace Zelkra
