#pragma once

#include "battle/spells/HeroSpell.h"
#include "battle/turns/input/CellGridState.h"

namespace Dorevi {

/// Lets the player aim a spell, and casts it. One that needs no target is cast at once.
class CellGridSpellSelected final : public CellGridState {
public:
    CellGridSpellSelected(Engine::Ref<ICombatStateMachine> machine, Engine::Ref<DynamicHeroSpell> spell,
                          Engine::Ref<IDoreviPlayer> player);

    /// The spell was cast and paid for, or the player thought better of it.
    Engine::Event<> Finished;

    void OnStateEnter() override;
    void OnStateExit() override;
    void OnUnitClicked(Engine::Ref<IUnit> other) override;
    void OnCellClicked(Engine::Ref<Cell> cell) override;
    void OnHUDClicked() override;

private:
    Engine::Task<> CastSpell();
    int Magic() const;

    Engine::Ref<HeroSpell> m_SelectedSpell;
    int m_Level = 1;
    Engine::Ref<IDoreviPlayer> m_PlayingHero;
    std::vector<SpellTarget> m_SpellTargets;
    Engine::Ref<IUnit> m_Target;
    bool m_WasExited = false;
};

} // namespace Dorevi
