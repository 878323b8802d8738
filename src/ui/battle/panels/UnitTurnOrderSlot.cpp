/*
 * Draws one icon of the turn order strip: the unit's picture, stack count and side colour, with a
 * highlight and larger or smaller scale while it is on turn. SetUnit must come first, since
 * Refresh reads the stored unit without a check; later changes to the unit appear at the next
 * Refresh. SetAsActive and SetAsInactive share one scaling tween, and each stops the other's.
 */
#include "ui/battle/panels/UnitTurnOrderSlot.h"

#include "battle/units/DoreviCardUnit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/assets/IdTables.h"
#include "roster/cards/UnitType.h"

using namespace Engine;

namespace Dorevi {

void UnitTurnOrderSlot::Describe(Class<UnitTurnOrderSlot>& type) {
    type.Required("Border", &UnitTurnOrderSlot::m_Border)
        .Field("HealthBar", &UnitTurnOrderSlot::m_HealthBar)
        .Required("Icon", &UnitTurnOrderSlot::m_Icon)
        .Field("UnitType", &UnitTurnOrderSlot::m_UnitType)
        .Required("Label", &UnitTurnOrderSlot::m_Label)
        .Field("Level", &UnitTurnOrderSlot::m_Level)
        .Required("PlayerColors", &UnitTurnOrderSlot::m_PlayerColors)
        .Required("Hilight", &UnitTurnOrderSlot::m_Hilight)
        .Field("ActiveScaleAmmount", &UnitTurnOrderSlot::m_ActiveScaleAmmount)
        .Field("ActiveScaleDuration", &UnitTurnOrderSlot::m_ActiveScaleDuration)
        .Field("ActiveScaleEase", &UnitTurnOrderSlot::m_ActiveScaleEase)
        .Method("OnClick", &UnitTurnOrderSlot::OnClick);
}
ENGINE_CLASS(UnitTurnOrderSlot, Component);

void UnitTurnOrderSlot::SetUnit(Ref<IUnit> unit) {
    m_Unit = std::move(unit);
    Refresh();
}

void UnitTurnOrderSlot::Refresh() {
    const Color side = m_PlayerColors->GetColor(m_Unit->PlayerNumber());
    m_Border->SetColor(side);
    m_Icon->SetSprite(m_Unit->Icon());
    // Player 0 keeps the picture as drawn; for any other player number the x scale of -1 mirrors
    // it.
    m_Icon->GetTransform()->SetLocalScale(Vector3(m_Unit->PlayerNumber() == 0 ? 1 : -1, 1, 1));
    m_Label->SetText(Localization::Number(m_Unit->UnitStackCount()));
    // The health bar, level and type picture are optional in Describe, so a prefab may lack them.
    if (m_HealthBar) {
        m_HealthBar->SetColor(side);
    }
    if (m_Level) {
        m_Level->SetText(DoreviCardUnit::LevelTextOf(*m_Unit));
    }
    if (m_UnitType) {
        m_UnitType->SetSprite(m_Unit->UnitType()->Icon);
    }
}

void UnitTurnOrderSlot::SetAsActive() {
    // Stops a scaling still under way, so that two tweens do not pull at the same scale.
    m_Scaling.Kill();
    m_Scaling = Tweens::Scale(GetTransform(), m_ActiveScaleAmmount, m_ActiveScaleDuration).SetEase(m_ActiveScaleEase);
    m_Hilight->SetActive(true);
}

void UnitTurnOrderSlot::SetAsInactive() {
    m_Scaling.Kill();
    // Shrinks back in half the time: a growth of 0.4 is undone in 0.2.
    m_Scaling = Tweens::Scale(GetTransform(), 1.0f, m_ActiveScaleDuration / 2);
    m_Hilight->SetActive(false);
}

} // namespace Dorevi
