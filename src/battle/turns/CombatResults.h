#pragma once

#include "battle/units/IUnitStack.h"

namespace Dorevi {

class IDoreviPlayer;

/// What one stack has lost in a battle. Read as a stack, it is the creatures lost.
class UnitCombat final : public virtual IUnitStack {
public:
    UnitCombat(std::shared_ptr<IUnitTemplate> unitTemplate, int startingCount)
        : m_UnitTemplate(std::move(unitTemplate)), m_StartingCount(startingCount) {}

    std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate; }
    void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) override {
        m_UnitTemplate = std::move(unitTemplate);
    }
    /// Creatures lost so far; a resurrection lowers it.
    int Count() const override { return m_Count; }
    void SetCount(int count) override { m_Count = count; }
    std::shared_ptr<IUnitStack> Clone() const override;

    int StartingCount() const { return m_StartingCount; }
    bool HasLoos() const { return m_Count > 0; }
    bool Dead() const { return m_Count >= m_StartingCount; }

private:
    std::shared_ptr<IUnitTemplate> m_UnitTemplate;
    int m_Count = 0;
    int m_StartingCount = 0;
};

/// How a battle went for one side.
struct PlayerResult {
    std::shared_ptr<IDoreviPlayer> Player;
    float PlayerArmyScore = 0;
    std::vector<std::shared_ptr<UnitCombat>> UnitState; ///< One for each stack that the side brought.
    bool Win = false;                                   ///< Never set for a battle that was left early.

    /// Does nothing for a template that the side did not bring.
    void AddCasualty(const std::shared_ptr<IUnitTemplate>& unitTemplate, int lost);
    /// How many of this side's own stacks were wiped out.
    int GetUnitsKilled() const;
};

struct GameResult {
    std::vector<PlayerResult> Result; ///< By player number.
};

} // namespace Dorevi
