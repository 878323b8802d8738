/*
 * Keeps count of what each stack lost, for the result of a battle.
 */
#include "battle/turns/CombatResults.h"

using namespace Engine;

namespace Dorevi {

std::shared_ptr<IUnitStack> UnitCombat::Clone() const {
    const auto copy = std::make_shared<UnitCombat>(m_UnitTemplate, m_StartingCount);
    // The constructor starts the losses at 0, so they have to be carried over separately.
    copy->SetCount(m_Count);
    return copy;
}

void PlayerResult::AddCasualty(const std::shared_ptr<IUnitTemplate>& unitTemplate, int lost) {
    // Adds to earlier losses: 3 and then 4 make 7.
    if (const auto* stack = FindIf(UnitState, [&](const auto& each) { return each->UnitTemplate() == unitTemplate; })) {
        (*stack)->SetCount((*stack)->Count() + lost);
    }
}

int PlayerResult::GetUnitsKilled() const {
    // Counts stacks, not creatures: 10 lost of 10 counts as one, 9 of 10 as none.
    return static_cast<int>(std::ranges::count_if(UnitState, &UnitCombat::Dead));
}

} // namespace Dorevi
