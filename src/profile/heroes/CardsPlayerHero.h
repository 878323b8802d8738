#pragma once

#include "profile/army/Army.h"
#include "profile/heroes/BasePlayerHero.h"

namespace Dorevi {

/// A hero whose army is made of unit cards: the player's, or a generated opponent.
class CardsPlayerHero final : public BasePlayerHero, public virtual Zelkra::IGameCard {
public:
    /// A hero with a copy of that card of its own, full mana, and neither army nor spells.
    static std::shared_ptr<CardsPlayerHero> Create(const Dorevi::Hero& card, int level = 1);

    const std::shared_ptr<UnitCardArmy>& Units() const { return m_Units; }
    void SetUnits(std::shared_ptr<UnitCardArmy> army) { m_Units = std::move(army); }
    StackList GetArmy() const override { return m_Units ? m_Units->Stacks() : StackList(); }
    /// Fallen stacks stay, and heal.
    void ClearDeadUnits() override {}

    int Id() const override { return Hero()->Id(); }
    std::string Name() const override { return Hero()->Name(); }
    Engine::Ref<Engine::Sprite> Icon() const override { return Hero()->Icon(); }
    Engine::Ref<Zelkra::GameCardType> Type() const override { return Hero()->Type(); }
    std::string Description() const override { return Hero()->Description(); }
    Engine::Ref<Zelkra::GameCardRarity> Rarity() const override { return Hero()->Rarity(); }

    Engine::OrderedMap<int, int> StackPositions; ///< The slot of each unit card in its army, by card id.

private:
    std::shared_ptr<UnitCardArmy> m_Units = std::make_shared<UnitCardArmy>();
};

} // namespace Dorevi
