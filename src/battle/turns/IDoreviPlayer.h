#pragma once

#include "battle/units/AttackResult.h"
#include "engine/Engine.h"

namespace Dorevi {

class DynamicHeroSpell;
class ICombatStateMachine;
class IPlayerBrain;
class IPlayerHero;
class IUnit;
class SpellCard;

/// One side of a battle: its hero, the hero's effects, and the brain that plays its units.
class IDoreviPlayer {
public:
    virtual ~IDoreviPlayer() = default;

    /// After the mana was paid.
    Engine::Event<Engine::Ref<IDoreviPlayer>, Engine::Ref<DynamicHeroSpell>> OnSpellCast;

    virtual int PlayerNumber() const = 0;
    /// Numbers its brain too.
    virtual void SetPlayerNumber(int number) = 0;
    virtual std::shared_ptr<IPlayerHero> PlayerHero() const = 0;
    virtual const std::string& PlayerName() const = 0;
    /// Whether the hero has cast in this round.
    virtual bool SpellCastThisTurn() const = 0;
    virtual void SetSpellCastThisTurn(bool cast) = 0;
    /// Where the hero's spells start.
    virtual Engine::Ref<Engine::Transform> SpellOrigin() const = 0;
    virtual void SetSpellOrigin(Engine::Ref<Engine::Transform> origin) = 0;

    /// Fills the hero's mana, and gives the side's units the hero's bonuses and abilities.
    virtual void OnStartCombat(Engine::Ref<ICombatStateMachine> grid) = 0;
    virtual void OnNewTurn(Engine::Ref<ICombatStateMachine> grid) = 0;
    virtual Engine::Task<> OnBeforeUnitPlayAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit,
                                                 Engine::CancellationToken cancelToken) = 0;
    virtual Engine::Task<> OnAfterUnitPlayAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit,
                                                Engine::CancellationToken cancelToken) = 0;
    virtual Engine::Task<> OnUnitAttackAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> attacker,
                                             Engine::Ref<IUnit> defender, AttackResult result) = 0;
    virtual void OnUnitDied(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit) = 0;
    /// Pays for a spell of the hero's book, at the level at which the hero owns it.
    virtual void SpellCast(Engine::Ref<SpellCard> spell) = 0;

    virtual void SwapBrain(Engine::Ref<ICombatStateMachine> machine, std::shared_ptr<IPlayerBrain> brain) = 0;
    /// Has the brain play the unit on turn.
    virtual Engine::Task<> Play(Engine::Ref<ICombatStateMachine> machine, Engine::CancellationToken cancelToken) = 0;
    /// Whether its brain is waiting for the player's orders.
    virtual bool AwaitsOrders() const = 0;
};

} // namespace Dorevi
