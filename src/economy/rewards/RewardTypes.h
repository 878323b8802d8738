#pragma once

#include "framework/rewards/RewardAmount.h"

namespace Zelkra {
class GameCardRarity;
class GameCurrency;
} // namespace Zelkra

namespace Dorevi {

/// The kinds that previews tell apart.
class RewardTypes final : public Engine::Asset {
public:
    static void Describe(Engine::Class<RewardTypes>& type);

    /// By whether the asset's name has "gem" or "gold" in it; empty if it has neither.
    Engine::Ref<Zelkra::RewardType> GetCurrencyRewardType(const Zelkra::GameCurrency& currency) const;

    Engine::Ref<Zelkra::RewardType> UnitCardReward;
    Engine::Ref<Zelkra::RewardType> SpellCardReward;
    Engine::Ref<Zelkra::RewardType> GemsReward;
    Engine::Ref<Zelkra::RewardType> GoldReward;
    Engine::Ref<Zelkra::RewardType> HeroReward;
    Engine::Ref<Zelkra::RewardType> CardRewardType; ///< A unit or a spell.
};

/// Tints a preview's icon in the colour of a rarity.
class CardRarityColorDecorator final : public virtual Zelkra::IRewardTypeDecoration {
public:
    explicit CardRarityColorDecorator(Engine::Ref<Zelkra::GameCardRarity> rarity) : Rarity(std::move(rarity)) {}

    void Decorate(Engine::Image& image) const override;
    bool Equals(const IRewardTypeDecoration& other) const override;

    const Engine::Ref<Zelkra::GameCardRarity> Rarity;
};

} // namespace Dorevi
