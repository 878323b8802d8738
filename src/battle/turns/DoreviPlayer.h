/*
 * Declares one side of a battle as the state machine drives it: its identity, its hero and
 * effects, and the brain that plays its units. `StartGame` calls `OnStartCombat`, each round opens
 * with `OnNewTurn`, and an uninterrupted play goes through `OnBeforeUnitPlayAsync`, `Play` and
 * `OnAfterUnitPlayAsync`. The brain can be swapped while `Play` runs, and the machine may then
 * call `Play` again for the same unit.
 */
#pragma once

#include "battle/turns/IDoreviPlayer.h"

namespace Dorevi {

class BasicEffects;
class HeroEffect;

class DoreviPlayer final : public Engine::Object, public virtual IDoreviPlayer {
public:
    explicit DoreviPlayer(std::shared_ptr<IPlayerBrain> brain);

    void SetPlayerHero(std::shared_ptr<IPlayerHero> hero) { m_PlayerHero = std::move(hero); }
    void SetPlayerName(std::string name) { m_PlayerName = std::move(name); }
    void SetHeroEffects(Engine::Ref<BasicEffects> effects) { m_HeroEffects = std::move(effects); }
    /// Without effects there is no morale and no sign of luck; the hero's bonuses still count.
    bool TurnOffEffects() const { return m_TurnOffEffects; }
    void SetTurnOffEffects(bool off) { m_TurnOffEffects = off; }
    // Refers to the field itself: a caller that needs the same brain after a suspension has to
    // copy the pointer.
    const std::shared_ptr<IPlayerBrain>& Brain() const { return m_PlayerBrain; }

    int PlayerNumber() const override { return m_PlayerNumber; }
    // Numbers have to run from 0 to one less than the count of sides. `GetTurnOrder` steps through
    // them modulo that count, so with two sides it looks for units of 0 and 1 only.
    void SetPlayerNumber(int number) override;
    std::shared_ptr<IPlayerHero> PlayerHero() const override { return m_PlayerHero; }
    const std::string& PlayerName() const override { return m_PlayerName; }
    bool SpellCastThisTurn() const override { return m_SpellCastThisTurn; }
    void SetSpellCastThisTurn(bool cast) override { m_SpellCastThisTurn = cast; }
    Engine::Ref<Engine::Transform> SpellOrigin() const override { return m_SpellOrigin; }
    // `SetupCombat` puts the grid's root here only while the origin is null, so one given earlier
    // stays.
    void SetSpellOrigin(Engine::Ref<Engine::Transform> origin) override { m_SpellOrigin = std::move(origin); }

    void OnStartCombat(Engine::Ref<ICombatStateMachine> grid) override;
    // Runs before the round's queue is built, so initiative changed here already counts in the
    // order.
    void OnNewTurn(Engine::Ref<ICombatStateMachine> grid) override;
    Engine::Task<> OnBeforeUnitPlayAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit,
                                         Engine::CancellationToken cancelToken) override;
    Engine::Task<> OnAfterUnitPlayAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit,
                                        Engine::CancellationToken cancelToken) override;
    Engine::Task<> OnUnitAttackAsync(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> attacker,
                                     Engine::Ref<IUnit> defender, AttackResult result) override;
    // Called only if the side's setup persists losses, when the unit has left the machine's lists
    // but is not destroyed yet.
    void OnUnitDied(Engine::Ref<ICombatStateMachine> grid, Engine::Ref<IUnit> unit) override;
    void SpellCast(Engine::Ref<SpellCard> spell) override;
    void SwapBrain(Engine::Ref<ICombatStateMachine> machine, std::shared_ptr<IPlayerBrain> brain) override;
    Engine::Task<> Play(Engine::Ref<ICombatStateMachine> machine, Engine::CancellationToken cancelToken) override;
    bool AwaitsOrders() const override;
    /// Plays the unit on turn once more if its play was cancelled before it had finished.
    Engine::Task<> RestartIfCancelled(Engine::Ref<ICombatStateMachine> machine, bool wasCancelled,
                                      Engine::CancellationToken cancelToken);

private:
    bool HasEffects() const { return m_HeroEffects && !m_TurnOffEffects; }
    Engine::Task<> PlayEffects(std::vector<Engine::Ref<HeroEffect>> effects, Engine::Ref<ICombatStateMachine> grid,
                               Engine::Ref<IUnit> unit, Engine::CancellationToken cancelToken);

    Engine::Ref<BasicEffects> m_HeroEffects;
    bool m_TurnOffEffects = false;
    std::shared_ptr<IPlayerHero> m_PlayerHero;
    int m_PlayerNumber = 0;
    std::string m_PlayerName;
    bool m_SpellCastThisTurn = false;
    Engine::Ref<Engine::Transform> m_SpellOrigin;
    std::shared_ptr<IPlayerBrain> m_PlayerBrain;
};

} // namespace Dorevi
