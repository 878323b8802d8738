/*
 * Fills the views of an army: a stack's creature and count, the empty places after it, and the
 * hero's own rows with their clicks. The panels' base class makes the rows, and `SetupPrefab` is
 * where a row receives its stack.
 */
#include "ui/cards/details/ArmyPanels.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "ui/battle/sandbox/UnitSlot.h"

using namespace Engine;

namespace Dorevi {

void UnitStackDisplay::Describe(Class<UnitStackDisplay>& type) {
    type.Required("Slot", &UnitStackDisplay::m_Slot).Field("CountText", &UnitStackDisplay::m_CountText);
}
ENGINE_CLASS(UnitStackDisplay, Component);
ENGINE_CLASS(UnitTemplateStackDisplay, UnitStackDisplay);

// The stack must not be null, as its template and count are read at once. The count is written
// only here, so a later change in the stack needs another call.
void UnitStackDisplay::SetUnit(std::shared_ptr<IUnitStack> stack) {
    m_Stack = std::move(stack);
    m_Slot->SetUnit(m_Stack->UnitTemplate());
    ShowText(m_CountText, m_Stack->Count());
}

void ArmyPanel::Describe(Class<ArmyPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(ArmyPanel, Component);

void EmptyArmySlot::Describe(Class<EmptyArmySlot>& type) {
    type.Required("LockedImage", &EmptyArmySlot::m_LockedImage);
}
ENGINE_CLASS(EmptyArmySlot, Component);

void EmptyArmySlot::Setup(int index, bool locked) {
    m_Index = index;
    m_LockedImage->SetObjectActive(locked);
}

void HeroArmyUnitSlot::Describe(Class<HeroArmyUnitSlot>& type) {
    type.Method("RemoveClick", &HeroArmyUnitSlot::RemoveClick).Method("UnitClick", &HeroArmyUnitSlot::UnitClick);
}
ENGINE_CLASS(HeroArmyUnitSlot, UnitStackDisplay);

void HeroArmyPanel::Describe(Class<HeroArmyPanel>& type) {
    type.Include<PaddedItemPanel>();
}
ENGINE_CLASS(HeroArmyPanel, Component);

// Passes both clicks of a row on as the panel's own, so listeners need only the panel.
void HeroArmyPanel::SetupPrefab(const std::shared_ptr<IUnitStack>& stack, HeroArmyUnitSlot& view) {
    view.SetUnit(stack);
    Relay(view.OnRemoveClick, this, OnRemoveClick);
    Relay(view.OnUnitClick, this, OnUnitClick);
}

} // namespace Dorevi
