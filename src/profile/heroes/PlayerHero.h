#pragma once

#include "profile/army/UnitArmy.h"
#include "profile/heroes/BasePlayerHero.h"

namespace Dorevi {

/// A hero without cards, for campaign levels and the sandbox. Content can write one whole.
class PlayerHero final : public BasePlayerHero {
public:
    static void Describe(Engine::Class<PlayerHero>& type);

    void WhenSettingsChanged() override;

    const std::shared_ptr<UnitArmy>& Units() const { return m_Units; }
    void SetUnits(std::shared_ptr<UnitArmy> army) { m_Units = std::move(army); }
    StackList GetArmy() const override { return m_Units ? m_Units->Stacks() : StackList(); }
    void ClearDeadUnits() override { m_Units->RemoveDead(); }

private:
    std::vector<std::shared_ptr<UnitStack>> m_StartingUnits; ///< As content gives them; the army gets copies.
    std::shared_ptr<UnitArmy> m_Units = std::make_shared<UnitArmy>();
};

} // namespace Dorevi
