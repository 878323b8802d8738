/*
 * Fills a panel from a creature's template and a separate set of stats. Each call overwrites all
 * four parts, so one panel can serve creature after creature.
 */
#include "ui/battle/panels/UnitDetailsPanel.h"

#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "roster/cards/UnitType.h"
#include "ui/cards/details/UnitStatsPanel.h"

using namespace Engine;

namespace Dorevi {

void UnitDetailsPanel::Describe(Class<UnitDetailsPanel>& type) {
    type.Required("NameText", &UnitDetailsPanel::m_NameText)
        .Required("IconImage", &UnitDetailsPanel::m_IconImage)
        .Required("TypeIcon", &UnitDetailsPanel::m_TypeIcon)
        .Required("StatsPanel", &UnitDetailsPanel::m_StatsPanel);
}
ENGINE_CLASS(UnitDetailsPanel, Component);

void UnitDetailsPanel::SetUnitDetails(const IUnitTemplate& unitTemplate, const UnitStats& currentStats) {
    m_NameText->SetText(unitTemplate.Name());
    m_IconImage->SetSprite(unitTemplate.UnitSkin().UnitSprite);
    m_TypeIcon->SetSprite(unitTemplate.UnitType()->Icon);
    // These come from the caller and not from the template, so they can be the values of the
    // moment.
    m_StatsPanel->SetStats(currentStats, nullptr);
}

} // namespace Dorevi
