/*
 * Binds the reward kinds to asset properties, finds the gem or gold kind for a currency, and tints
 * an image in a rarity's colour.
 */
#include "economy/rewards/RewardTypes.h"

#include "engine/canvas/Image.h"
#include "framework/cards/GameCard.h"
#include "framework/currencies/GameCurrency.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void RewardTypes::Describe(Class<RewardTypes>& type) {
    type.Required("UnitCardReward", &RewardTypes::UnitCardReward)
        .Required("SpellCardReward", &RewardTypes::SpellCardReward)
        .Required("GemsReward", &RewardTypes::GemsReward)
        .Required("GoldReward", &RewardTypes::GoldReward)
        .Required("HeroReward", &RewardTypes::HeroReward)
        .Required("CardRewardType", &RewardTypes::CardRewardType);
}
ENGINE_CLASS(RewardTypes, Asset);

Ref<RewardType> RewardTypes::GetCurrencyRewardType(const GameCurrency& currency) const {
    // Lower case lets "Gems" and "GEM" match alike. Gems are looked for first, so a name that
    // holds both words counts as gems.
    const std::string name = ToLower(currency.AssetName());
    if (name.find("gem") != std::string::npos) {
        return GemsReward;
    }
    return name.find("gold") != std::string::npos ? GoldReward : nullptr;
}

void CardRarityColorDecorator::Decorate(Image& image) const {
    image.SetColor(Rarity->Color);
}

bool CardRarityColorDecorator::Equals(const IRewardTypeDecoration& other) const {
    // The cast gives null for any other sort of decoration, which then counts as different.
    const auto* colored = dynamic_cast<const CardRarityColorDecorator*>(&other);
    return colored && colored->Rarity == Rarity;
}

} // namespace Dorevi
