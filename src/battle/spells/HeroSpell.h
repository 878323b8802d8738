#pragma once

#include "battle/units/IUnit.h"
#include "framework/cards/CardStats.h"

namespace Dorevi {

class IDoreviPlayer;
class SpellCard;
class UnitEffectPrefab;

enum class SpellType { Attack, Buff, Heal, Debuff };
ENGINE_ENUM(SpellType, Attack, Buff, Heal, Debuff);

/// A unit that a spell may affect.
struct SpellTarget {
    Engine::Ref<IUnit> Target;
    bool CanBeTragetted = false; ///< False if it is immune.
    float Resistance = 0;        ///< In percent. Anything short of 100 is only shown.
};

/// What a spell card does in battle. Everyone shares it, with the target of the one cast that is under way.
class HeroSpell : public Engine::Asset {
public:
    using Battle = Engine::Ref<ICombatStateMachine>;
    using Player = Engine::Ref<IDoreviPlayer>;
    using Origin = Engine::Ref<Engine::Transform>;

    static void Describe(Engine::Class<HeroSpell>& type);

    /// That of its card.
    int Id() const;
    void SetId(int id);
    const Engine::Ref<Engine::Sprite>& Icon() const { return m_Icon; }
    int SpellLevel() const { return m_SpellLevel; }
    const Engine::Ref<SpellCard>& Card() const { return m_Card; }
    SpellType Type() const { return m_Type; }

    virtual bool HasDuration() const = 0;
    virtual bool HasValue() const = 0;
    /// What it is worth to a generated opponent, before its mana cost.
    virtual float SpellDangerValue() const { return 100; }
    /// Whether the caster must pick one unit.
    virtual bool NeedTarget() const = 0;
    virtual std::string GetDescription(int level) const;

    /// `GetTargets` with their resistances, the immune ones included.
    virtual std::vector<SpellTarget> GetAvaliableTargets(Battle grid, int playerNumber);
    /// The units that it may affect when that player casts it.
    virtual UnitList GetTargets(Battle grid, int playerNumber) const = 0;
    /// Marks them as friend or foe, and has them show the preview.
    virtual void MarkAvaliableTargets(Battle grid, int playerNumber, int magicStat, int spellCardLevel);
    virtual void UnMarkAvaliableTargets(Battle grid, int playerNumber);

    virtual void ClearTarget();
    virtual void SetTarget(SpellTarget target, int magicStat, bool silent, int spellCardLevel);
    void SetTarget(Engine::Ref<IUnit> unit, int magicStat, bool silent, int spellCardLevel);

    /// A hero's cast, paid with mana. `finishedCallback`, which may be empty, also runs if the target is gone.
    Engine::Task<> CastAsync(Battle grid, Player player, Origin from, std::function<void()> finishedCallback,
                             int spellCardLevel);
    /// A unit's cast, which is free.
    virtual Engine::Task<> CastAsync(Battle grid, Origin from, int magicStat, int spellCardLevel) = 0;

protected:
    virtual AttackPrewiev CalcualtePrewiev(const SpellTarget& target, int level) const = 0;
    /// Plays a hero's cast, and tells whether it took effect and must be paid for.
    virtual Engine::Task<bool> CastForHero(Battle grid, Player player, Origin from, int level) = 0;

    /// Shows the flash at the caster, and waits for it.
    Engine::Task<> CastEffect(Battle grid, Origin from);
    static int MagicOf(Player player);

    /// The units of that player's side, or of the other sides.
    static UnitList UnitsOf(Battle grid, int playerNumber, bool friendly);
    /// Whether a target is set and still on the field.
    bool HasLiveTarget() const;
    void ReportLostTarget(Origin from) const;

    SpellTarget m_TargettedUnit; ///< Without a unit between casts.

private:
    SpellTarget TargetFor(Engine::Ref<IUnit> unit);

    Engine::Ref<Engine::Sprite> m_Icon; ///< Also tells its buffs from those of other spells.
    int m_SpellLevel = 0;               ///< For designers; casts take the level of the owned card.
    Engine::Ref<SpellCard> m_Card;
    Engine::Ref<UnitEffectPrefab> m_CastEffectPrefab;
    SpellType m_Type = SpellType::Attack;
};

/// An entry of a spell book: a spell at the level at which its hero has the card.
class DynamicHeroSpell final : public Engine::Object {
public:
    /// For the player's spells, which follow the store.
    DynamicHeroSpell(Engine::Ref<HeroSpell> spell, std::shared_ptr<Zelkra::GameCardDynamicStats> stats)
        : Spell(std::move(spell)), Stats(std::move(stats)) {}
    /// For an opponent's.
    DynamicHeroSpell(Engine::Ref<HeroSpell> spell, int level);

    int ManaCost() const;

    Engine::Ref<HeroSpell> Spell;
    std::shared_ptr<Zelkra::GameCardDynamicStats> Stats;
};

/// A spell that content gives to an opponent.
struct HeroSpellSetup {
    static void Describe(Engine::Class<HeroSpellSetup>& type);

    Engine::Ref<HeroSpell> Spell;
    int Level = 1;
};

} // namespace Dorevi
