#pragma once

#include "ui/rewards/RewardPrefab.h"

// One view for each kind of reward line.

namespace Dorevi {

class GameCardHeader;

class CurrencyRewardPrefab final : public RewardPrefab {
    void SetupDetails(const Zelkra::RewardAmount& reward, bool isNew) override;
};

class HeroRewardPrefab final : public RewardPrefab {
public:
    static void Describe(Engine::Class<HeroRewardPrefab>& type);

private:
    void SetupDetails(const Zelkra::RewardAmount& reward, bool isNew) override;

    Engine::Ref<Engine::Text> m_NewLabel;
};

/// Copies of a card, in the colours of its rarity.
class CardRewardPrefab : public RewardPrefab {
public:
    static void Describe(Engine::Class<CardRewardPrefab>& type);

private:
    void SetupDetails(const Zelkra::RewardAmount& reward, bool isNew) override;

    Engine::Ref<GameCardHeader> m_Header;
    std::vector<Engine::Ref<Engine::Image>> m_Raritycoloured;
};

class UnitCardRewardPrefab final : public CardRewardPrefab {};
class SpellRewardPrefab final : public CardRewardPrefab {};

/// A filled view of the line as the last child of `parent`, marked as new if the line says so.
Engine::Ref<RewardPrefab> CreateRewardView(const IRewardPrefabService& prefabs,
                                           const std::shared_ptr<Zelkra::RewardAmount>& reward,
                                           const Engine::Ref<Engine::Transform>& parent);
/// They are hidden at once, so that a layout makes no room for them.
void DestroyRewardViews(const Engine::Transform& parent);

} // namespace Dorevi
