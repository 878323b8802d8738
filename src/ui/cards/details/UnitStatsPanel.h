#pragma once

#include "roster/cards/UnitStats.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class DoreviUnitCard;
class FractionHeader;
class IUnitTemplate;

/// A unit's figures, and in green what its next level adds. Each label and effect is optional.
class UnitStatsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitStatsPanel>& type);

    void SetStats(const UnitStats& stats, const UnitStats* comparationStats = nullptr);
    /// Plays the gains that were last shown, one after the other, up to the figures of the new level.
    Engine::Sequence UpgradeEffect(const UnitStats& stats);

    const Engine::Ref<Engine::Text>& DamageText() const { return m_DamageText; }

private:
    struct Gains {
        bool InDamage() const { return Damage.x > 0 || Damage.y > 0; }

        float Movement = 0;
        float Attack = 0;
        float Defense = 0;
        float Health = 0;
        Engine::Vector2 Damage;
    };

    Engine::Ref<Engine::Text> m_DamageText;
    Engine::Ref<Engine::Text> m_HealthText;
    Engine::Ref<Engine::Text> m_MovementText;
    Engine::Ref<Engine::Text> m_AttackRangeText;
    Engine::Ref<Engine::Text> m_AttacksText;
    Engine::Ref<Engine::Text> m_AttackText;
    Engine::Ref<Engine::Text> m_DefenseText;
    Engine::Ref<Engine::ParticleSystem> m_DamageUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_HealthUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_MovementUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_AttackUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_DefenseUpgradeParticles;
    Gains m_Gains;
};

/// The figures and the faction of a unit card, and nothing else.
class UnitCardInfoPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitCardInfoPanel>& type);

    void SetCard(const DoreviUnitCard& card, const IUnitTemplate& templateCard);

private:
    Engine::Ref<UnitStatsPanel> m_UnitStats;
    Engine::Ref<FractionHeader> m_Fraction;
};

} // namespace Dorevi
