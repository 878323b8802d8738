/*
 * Holds what one side brings into a battle: its player, score, limits, flags and army. The setters
 * fill it, and it is read back through `IPlayerSetup`. The template parameter settles the type of
 * stack in `Units`, while `GetArmy` hands the same stacks on as a plain `StackList`.
 */
#pragma once

#include "battle/turns/IPlayerSetup.h"
#include "profile/army/UnitArmy.h"

namespace Dorevi {

template <class S>
class BasePlayerSetup : public Engine::Object, public virtual IPlayerSetup {
public:
    std::shared_ptr<IDoreviPlayer> Player() const override { return m_Player; }
    void SetPlayer(std::shared_ptr<IDoreviPlayer> player) { m_Player = std::move(player); }
    float PlayerArmyScore() const override { return m_PlayerArmyScore; }
    void SetPlayerArmyScore(float score) { m_PlayerArmyScore = score; }
    int MaxArmySize() const override { return m_MaxArmySize; }
    void SetMaxArmySize(int slots) { m_MaxArmySize = slots; }
    bool PersistLoses() const override { return m_PersistLoses; }
    void SetPersistLoses(bool persist) { m_PersistLoses = persist; }
    bool ShowHero() const override { return m_ShowHero; }
    void SetShowHero(bool show) { m_ShowHero = show; }
    bool IsPractice() const override { return m_Practice; }
    void SetPractice(bool practice) { m_Practice = practice; }
    /// The hero's own army, not a copy.
    const std::shared_ptr<IUnitArmy<S>>& Units() const { return m_Units; }
    void SetUnits(std::shared_ptr<IUnitArmy<S>> army) { m_Units = std::move(army); }

    // Empty until `SetUnits` has been given an army. The list is built anew on each call, so
    // adding to it does not add to the army.
    StackList GetArmy() const override { return m_Units ? m_Units->Stacks() : StackList(); }
    int GetUnitLevel(const IUnitTemplate&) const override { return 1; }
    int GetUnitPosition(const IUnitTemplate&) const override { return NoPosition; }
    // Independent of `PlayerArmyScore`: setting that one leaves this at 1.
    virtual float GetArmyScore() const { return 1; }

private:
    std::shared_ptr<IDoreviPlayer> m_Player;
    bool m_PersistLoses = false;
    bool m_ShowHero = true;
    bool m_Practice = false;
    int m_MaxArmySize = 0;
    float m_PlayerArmyScore = 0;
    std::shared_ptr<IUnitArmy<S>> m_Units;
};

class DoreviPlayerSetup final : public BasePlayerSetup<UnitStack> {};

/// A side whose stacks start where its hero has slotted them.
class CardDoreviPlayerSetup final : public BasePlayerSetup<CardUnitStack> {
public:
    // Needs `SetPlayer` first, since the hero is reached through `Player()`.
    int GetUnitPosition(const IUnitTemplate& unit) const override;
};

} // namespace Dorevi
