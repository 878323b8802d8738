/*
 * Shows creatures in slots and fills a panel with them. `UnitsPanel` gives each slot its unit
 * through `SetUnit`, which has to come before `ShowName` or a drag, as both read that unit.
 */
#include "ui/battle/sandbox/UnitSlot.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "profile/cards/UnitDefinition.h"
#include "roster/cards/UnitCard.h"
#include "ui/common/ITooltipService.h"

using namespace Engine;

namespace Dorevi {

void UnitSlot::Describe(Class<UnitSlot>& type) {
    type.Required("Icon", &UnitSlot::m_Icon)
        .Field("UnitName", &UnitSlot::m_UnitName)
        .Method("ShowName", &UnitSlot::ShowName);
}
ENGINE_CLASS(UnitSlot, Component);

Ref<UnitSlot> UnitSlot::Create(Ref<Transform> parent) {
    return Instantiate(Ref(this), parent);
}

UnitSlot& UnitSlot::SetUnit(std::shared_ptr<IUnitTemplate> unit) {
    m_Unit = std::move(unit);
    // A creature without an icon of its own is shown by the sprite of its skin.
    m_Icon->SetSprite(m_Unit->Icon() ? m_Unit->Icon() : m_Unit->UnitSkin().UnitSprite);
    if (m_UnitName) {
        m_UnitName->SetText(m_Unit->Name());
    }
    return *this;
}

void UnitSlot::ShowName() {
    GetService<ITooltipService>()->Show(m_Unit->Name(), GetTransform());
}

void UnitsPanel::Describe(Class<UnitsPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(UnitsPanel, Component);

void UnitsPanel::SetupPrefab(const std::shared_ptr<IUnitTemplate>& unit, UnitSlot& slot) {
    // Named by its card, which is the same in every language.
    const Engine::Ref<UnitCard> card = DoreviUnitTemplate::CardOf(*unit);
    // `SetUnit` returns the slot, which lets the naming follow in one chain. A unit without a card
    // is named by its own name instead.
    slot.SetUnit(unit).GetSceneObject()->SetName(card ? card->AssetName() : unit->Name());
}

} // namespace Dorevi
