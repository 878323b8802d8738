/*
 * Builds the list of maps behind a gate and reports the one chosen. WithNewMap fetches the maps
 * from the map service and hands them to the panel, which fills one entry per map. A click goes
 * from the entry through the panel to the popup, and the popup closes itself and triggers
 * MapGateActivated. m_Clickable ties this together: WithNewMap sets it, and the first accepted
 * click clears it.
 */
#include "ui/map/MapPortalPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/Localization.h"
#include "map/MapEvents.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void MapInstanceDetail::Describe(Class<MapInstanceDetail>& type) {
    type.Required("Graphic", &MapInstanceDetail::m_Graphic)
        .Required("NameLabel", &MapInstanceDetail::m_NameLabel)
        .Required("PercentageLabel", &MapInstanceDetail::m_PercentageLabel)
        .Required("LockedObject", &MapInstanceDetail::m_LockedObject)
        .Required("SelectedObject", &MapInstanceDetail::m_SelectedObject)
        .Field("CompletedOverlay", &MapInstanceDetail::m_CompletedOverlay)
        .Field("HideOnSet", &MapInstanceDetail::m_HideOnSet)
        .Field("OnNewMap", &MapInstanceDetail::m_OnNewMap)
        .Method("Click", &MapInstanceDetail::Click);
}
ENGINE_CLASS(MapInstanceDetail, Component);

void MapInstanceDetail::SetMapInstance(MapInstance map) {
    m_Map = std::move(map);
    // Must come before SetNew. An entry may have shown another map before, and SetNew raises the
    // event that brings these parts back.
    ResetUnlock();
    m_Graphic->SetSprite(m_Map.Settings->Graphic);
    m_NameLabel->SetText(m_Map.Settings->Name());
    SetLocked(!m_Map.IsPlayable);
    SetSelected(m_Map.IsCurrent);
    SetNew(m_Map.IsNew);
    SetCompleted(GetProgress() >= 100);
    // A map without Data gets a plain "0 %". Otherwise one decimal is kept, so a progress of 0.456
    // reads "45.6 %".
    m_PercentageLabel->SetText(m_Map.Data ? Localization::Number(GetProgress(), "F1") + " %" : "0 %");
}

void MapInstanceDetail::ResetUnlock() {
    for (const Ref<SceneObject>& part : m_HideOnSet) {
        part->SetActive(false);
    }
}

void MapInstanceDetail::SetLocked(bool locked) {
    // Switches the lock picture and the button together, so a locked map takes no clicks through
    // its Button.
    m_LockedObject->SetActive(locked);
    GetComponent<Button>()->SetInteractable(!locked);
}

void MapInstanceDetail::SetNew(bool isNew) {
    if (isNew) {
        // False does nothing here, because ResetUnlock has already hidden the parts.
        m_OnNewMap.Raise();
    }
}

void MapInstanceDetail::SetCompleted(bool completed) {
    for (const Ref<SceneObject>& part : m_CompletedOverlay) {
        part->SetActive(completed);
    }
}

ENGINE_CLASS(MapInstancePanel, Component);

void MapInstancePanel::SetupPrefab(const MapInstance& map, MapInstanceDetail& entry) {
    // The entry's click is passed on as the panel's own event. UpdatePrefab leaves the
    // subscription alone and only sets the map.
    entry.OnMapClick.Subscribe(this, [this](MapInstance clicked) { OnMapClick.Raise(std::move(clicked)); });
    entry.SetMapInstance(map);
}

void MapPortalPopup::Describe(Class<MapPortalPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "MapPortalPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("MapsPanel", &MapPortalPopup::m_MapsPanel)
        .Required("MapsScroller", &MapPortalPopup::m_MapsScroller);
}
ENGINE_CLASS(MapPortalPopup, BasePopupScreen);

void MapPortalPopup::Initialize(IDoreviGameContext& context) {
    m_MapService = context.ServiceLocator().Require<IMapService>();
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_MapsPanel->OnMapClick.Subscribe(this, &MapPortalPopup::OnMapClick);
}

MapPortalPopup& MapPortalPopup::WithNewMap(int mapId) {
    const std::vector<MapInstance> maps = m_MapService->GetMaps(mapId);
    m_MapsPanel->Init(maps);
    m_Clickable = true;
    if (const MapInstance* offered = FindIf(maps, std::mem_fn(&MapInstance::IsNew))) {
        // The entries were only just filled, so the layout is rebuilt first and the scroll
        // position applies to the content's new width.
        Layout::RebuildNow(*GetRect());
        // Ranks count from 1. With 5 maps, rank 1 gives 0 and rank 3 gives 2 / 5 = 0.4. A map was
        // found, so the size is not zero.
        m_MapsScroller->SetHorizontalPosition(static_cast<float>(offered->MapRank - 1) /
                                              static_cast<float>(maps.size()));
    }
    return *this;
}

void MapPortalPopup::OnMapClick(MapInstance map) {
    if (m_Clickable && map.IsPlayable) {
        // Cleared before anything else happens, so a second click during closing triggers no
        // second event. A click on an unplayable map leaves it set.
        m_Clickable = false;
        Back();
        m_EventAggregator->Trigger(MapGateActivated{.MapToGo = map.MapId});
    }
}

} // namespace Dorevi
