#pragma once

#include "battle/spells/HeroSpell.h"

namespace Dorevi {

struct SpellCardStats;

/// Puts a buff on one unit: a friend if it is a `Buff` or a `Heal`, else an enemy.
class BuffSpell : public HeroSpell {
public:
    using HeroSpell::CastAsync;

    static void Describe(Engine::Class<BuffSpell>& type);

    bool HasDuration() const override { return Type() != SpellType::Heal; }
    bool HasValue() const override;
    bool NeedTarget() const override { return true; }
    /// The card's text takes the value and then the shortest duration, as far as the spell has them.
    std::string GetDescription(int level) const override;
    UnitList GetTargets(Battle grid, int playerNumber) const override;
    Engine::Task<> CastAsync(Battle grid, Origin from, int magicStat, int spellCardLevel) override;

    /// Draws its duration.
    std::shared_ptr<IUnitBuff> CreateBuff(int level) const;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    AttackPrewiev CalcualtePrewiev(const SpellTarget& target, int level) const override;
    Engine::Task<bool> CastForHero(Battle grid, Player player, Origin from, int level) override;

    Engine::Ref<UnitEffectPrefab> m_SpellEffect; ///< Shown on each unit that gets the buff.

private:
    /// Negative for a debuff.
    int GetBuffValue(const SpellCardStats& row) const;

    Engine::ClassRef m_BuffTypeReference;
    Engine::Color m_BuffColor = Engine::Color::Clear(); ///< The unit's tint; clear for none.
};

/// Flashes the screen, and puts its buff on a whole side, even on those that are immune to it.
class MassBuffSpell final : public BuffSpell {
public:
    using HeroSpell::CastAsync;

    bool NeedTarget() const override { return false; }
    /// For the side that is on turn.
    Engine::Task<> CastAsync(Battle grid, Origin from, int magicStat, int spellCardLevel) override;

private:
    Engine::Task<bool> CastForHero(Battle grid, Player player, Origin from, int level) override;
    void FlashScreen(int level) const;
    Engine::Task<> BuffAll(Battle grid, int playerNumber, int level);
};

} // namespace Dorevi
