#pragma once

#include "profile/army/CardUnitStack.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class AbilitiesPanel;
class FractionHeader;
class UnitCardHealthPanel;
class UnitHealingTimer;
class UnitStatsPanel;
class UnitUpgradePanel;

/// All about a unit card: its figures and abilities, the health of its stack, and its next level.
class HeroArmyUnitInfoPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroArmyUnitInfoPanel>& type);

    void SetCard(ArmyStackCard card, Engine::Ref<UnitHealingTimer> healingTimer);
    /// A card without a stack, at level 1.
    void SetCard(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card);
    /// The figures, the abilities and the upgrade.
    void RefreshCard(const ArmyStackCard& card);
    /// The count, and the price of healing while a timer is followed.
    void UpdateCount();

    /// For the card shown, just after it has gained a level. Showing another card ends it.
    void UpgradeEffect(const ArmyStackCard& card);

    void HealClick();
    void UpgradeClick();

    const Engine::Ref<UnitUpgradePanel>& UpgradeDetails() const { return m_UpgradeDetails; }

    Engine::Event<ArmyStackCard> OnHealClick;
    Engine::Event<ArmyStackCard> OnUpgradeClick;

private:
    void WhenStarted() override;
    void WhenDisabled() override;

    void StopUpgradeEffect();
    void CelebrateAbility(int abilityId);

    Engine::Ref<UnitStatsPanel> m_UnitStats;
    Engine::Ref<Engine::Text> m_CountText;
    Engine::Ref<Engine::Button> m_HealButton;
    Engine::Ref<Engine::Text> m_HealCostCost;
    Engine::Ref<FractionHeader> m_FractionHeader;
    Engine::Ref<UnitCardHealthPanel> m_HealthPanel;
    Engine::Ref<UnitUpgradePanel> m_UpgradeDetails; ///< Optional.
    Engine::Ref<AbilitiesPanel> m_AbilitiesPanel;
    Engine::Ref<Engine::ParticleSystem> m_AbilitiesEffectPrefab;

    ArmyStackCard m_Card; ///< Empty for a card without a stack.
    Engine::Tween m_StatsEffect;
    Engine::Tween m_AbilityEffect;
};

} // namespace Dorevi
