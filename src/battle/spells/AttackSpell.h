#pragma once

#include "battle/spells/HeroSpell.h"

namespace Dorevi {

class SpellsCalculation;
class TargettedEffectPrefab;

/// Flies at one enemy, and deals its card's value.
class AttackSpell final : public HeroSpell {
public:
    using HeroSpell::CastAsync;
    using HeroSpell::SetTarget;

    static void Describe(Engine::Class<AttackSpell>& type);

    bool HasDuration() const override { return false; }
    bool HasValue() const override { return true; }
    bool NeedTarget() const override { return true; }
    std::string GetDescription(int level) const override;
    UnitList GetTargets(Battle grid, int playerNumber) const override;
    void SetTarget(SpellTarget target, int magicStat, bool silent, int spellCardLevel) override;
    Engine::Task<> CastAsync(Battle grid, Origin from, int magicStat, int spellCardLevel) override;

private:
    AttackPrewiev CalcualtePrewiev(const SpellTarget& target, int level) const override;
    Engine::Task<bool> CastForHero(Battle grid, Player player, Origin from, int level) override;
    /// Ends when the projectile has struck.
    Engine::Task<> Shoot(Origin from, Engine::Ref<IUnit> to) const;

    float m_DamageModifier = 1; ///< For designers; the card alone sets the damage.
    Engine::Ref<TargettedEffectPrefab> m_Projectile;
    Engine::Ref<SpellsCalculation> m_DamageCalcualtaions;
};

} // namespace Dorevi
