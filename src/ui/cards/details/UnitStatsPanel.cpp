/*
 * Shows a unit's figures as text, with the gain of a compared set of figures in green behind them,
 * and builds the animation that plays those gains. SetStats works out the gains and keeps them in
 * m_Gains; UpgradeEffect reads them later, so it depends on the last SetStats call.
 * UnitCardInfoPanel uses the same panel for a card without any comparison and adds the unit's
 * fraction.
 */
#include "ui/cards/details/UnitStatsPanel.h"

#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/render/effects/ParticleSystem.h"
#include "roster/cards/Fraction.h"
#include "roster/cards/UnitCard.h"
#include "ui/cards/views/HeroHeaders.h"

using namespace Engine;

namespace Dorevi {

namespace {

std::string DamageRange(Vector2 damage) {
    return Format("{0} - {1}", Figure(damage.x), Figure(damage.y));
}

// A gain of zero or less is left out, so a figure that would fall looks the same as one that
// stays.
std::string WithGain(float value, float gain) {
    return gain > 0 ? Format("{0} <color=green>+ {1}</color> ", Figure(value), Figure(gain)) : Figure(value);
}

} // namespace

void UnitStatsPanel::Describe(Class<UnitStatsPanel>& type) {
    type.Field("DamageText", &UnitStatsPanel::m_DamageText)
        .Field("HealthText", &UnitStatsPanel::m_HealthText)
        .Field("MovementText", &UnitStatsPanel::m_MovementText)
        .Field("AttackRangeText", &UnitStatsPanel::m_AttackRangeText)
        .Field("AttacksText", &UnitStatsPanel::m_AttacksText)
        .Field("AttackText", &UnitStatsPanel::m_AttackText)
        .Field("DefenseText", &UnitStatsPanel::m_DefenseText)
        .Field("DamageUpgradeParticles", &UnitStatsPanel::m_DamageUpgradeParticles)
        .Field("HealthUpgradeParticles", &UnitStatsPanel::m_HealthUpgradeParticles)
        .Field("MovementUpgradeParticles", &UnitStatsPanel::m_MovementUpgradeParticles)
        .Field("AttackUpgradeParticles", &UnitStatsPanel::m_AttackUpgradeParticles)
        .Field("DefenseUpgradeParticles", &UnitStatsPanel::m_DefenseUpgradeParticles);
}
ENGINE_CLASS(UnitStatsPanel, Component);

// Without a comparison the stats are compared with themselves, so every gain is zero and only
// plain figures appear.
void UnitStatsPanel::SetStats(const UnitStats& stats, const UnitStats* comparationStats) {
    const UnitStats& next = comparationStats ? *comparationStats : stats;
    // The health gain counts only if there is a health label. Otherwise it stays 0, and
    // UpgradeEffect skips the health step.
    m_Gains = {.Movement = static_cast<float>(next.Movement - stats.Movement),
               .Attack = next.Attack - stats.Attack,
               .Defense = next.Defense - stats.Defense,
               .Health = m_HealthText ? next.Health - stats.Health : 0,
               .Damage = next.Damage - stats.Damage};

    const std::string damage = DamageRange(stats.Damage);
    // Both ends mostly gain alike, and then the gain is a single figure.
    const std::string gain =
        m_Gains.Damage.x == m_Gains.Damage.y ? Figure(m_Gains.Damage.x) : Format("({0})", DamageRange(m_Gains.Damage));
    // From 10 - 14 to 12 - 16 both ends gain 2, so "+ 2" follows the range. From 10 - 14 to 12 -
    // 17 the gains differ, and "+ (2 - 3)" follows. A gain at one end is enough for the green part
    // to show.
    ShowText(m_DamageText, m_Gains.InDamage() ? Format("{0} <color=green>+ {1}</color>", damage, gain) : damage);
    ShowText(m_MovementText, WithGain(stats.Movement, m_Gains.Movement));
    ShowText(m_AttackText, WithGain(stats.Attack, m_Gains.Attack));
    ShowText(m_DefenseText, WithGain(stats.Defense, m_Gains.Defense));
    ShowText(m_HealthText, WithGain(stats.Health, m_Gains.Health));
    ShowText(m_AttackRangeText, stats.AttackRange);
    ShowText(m_AttacksText, stats.ActionPoints);
}

// The stats passed in are the figures to end on, while m_Gains decides which steps are played.
// Call it before SetStats is run again without a comparison, since that resets the gains to zero
// and the sequence would come back empty. The steps follow the order of the checks: health,
// damage, attack, defense, movement.
Sequence UnitStatsPanel::UpgradeEffect(const UnitStats& stats) {
    const Sequence sequence = Tweens::NewSequence(this);
    if (m_Gains.Health > 0) {
        AppendGain(sequence, m_HealthUpgradeParticles, m_HealthText, Figure(stats.Health));
    }
    if (m_Gains.InDamage()) {
        AppendGain(sequence, m_DamageUpgradeParticles, m_DamageText, DamageRange(stats.Damage));
    }
    if (m_Gains.Attack > 0) {
        AppendGain(sequence, m_AttackUpgradeParticles, m_AttackText, Figure(stats.Attack));
    }
    if (m_Gains.Defense > 0) {
        AppendGain(sequence, m_DefenseUpgradeParticles, m_DefenseText, Figure(stats.Defense));
    }
    if (m_Gains.Movement > 0) {
        AppendGain(sequence, m_MovementUpgradeParticles, m_MovementText, ToText(stats.Movement));
    }
    return sequence;
}

void UnitCardInfoPanel::Describe(Class<UnitCardInfoPanel>& type) {
    type.Required("UnitStats", &UnitCardInfoPanel::m_UnitStats).Required("Fraction", &UnitCardInfoPanel::m_Fraction);
}
ENGINE_CLASS(UnitCardInfoPanel, Component);

void UnitCardInfoPanel::SetCard(const DoreviUnitCard& card, const IUnitTemplate& templateCard) {
    // No second set of figures is passed, so the card shows no green gains.
    m_UnitStats->SetStats(card.CurrentAtributes());
    m_Fraction->SetFraction(*templateCard.UnitFraction());
}

} // namespace Dorevi
