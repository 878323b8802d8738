/*
 * Runs the screen over the world map: it loads or shows the map, and displays its name, its
 * progress and what is picked up. Initialize fetches the services and subscribes to the events
 * that drive most of the rest. Init asks for the last map played. If it is already loaded, Present
 * fills the screen straight away; otherwise MapLoadedEvent leads there. The map service holds the
 * current map, and the screen asks it anew each time instead of keeping a copy.
 */
#include "ui/map/MapScreen.h"
#include "profile/progress/IBattleProgressService.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "framework/core/Initializer.h"
#include "framework/core/time/TaskHelper.h"
#include "map/IMapService.h"
#include "map/IWorldMap.h"
#include "map/MapEvents.h"
#include "map/walking/IInputService.h"
#include "ui/map/MapProgress.h"
#include "ui/map/PickupView.h"
#include "ui/quests/QuestsPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void MapScreen::Describe(Class<MapScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "MapScreen", .HideScreensUnder = true})
        .Required("PickupVIew", &MapScreen::m_PickupVIew)
        .Required("RecenterButton", &MapScreen::m_RecenterButton)
        .Required("MapProgress", &MapScreen::m_MapProgress)
        .Field("PickupYOffset", &MapScreen::m_PickupYOffset)
        .Field("PickupDuration", &MapScreen::m_PickupDuration)
        .Required("Loading", &MapScreen::m_Loading)
        .Required("PortalEffect", &MapScreen::m_PortalEffect)
        .Required("MapName", &MapScreen::m_MapName)
        .Required("ResetButton", &MapScreen::m_ResetButton)
        .Required("QuestButton", &MapScreen::m_QuestButton)
        .Method("OnQuestClick", &MapScreen::OnQuestClick)
        .Method("OnMoveToOriginClick", &MapScreen::OnMoveToOriginClick);
}
ENGINE_CLASS(MapScreen, ScreenView);

void MapScreen::Initialize(IDoreviGameContext& context) {
    m_MapService = context.ServiceLocator().Require<IMapService>();
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_BattleProgressService = context.ServiceLocator().Require<IBattleProgressService>();
    GetComponent<Initializer>()->Initialize(context);

    m_EventAggregator->Register<ObjectPickupEvent>(this, &MapScreen::OnObjectPickup);
    m_EventAggregator->Register<InteractableExhaustedEvent>(this, &MapScreen::OnObjectExhausted);
    m_EventAggregator->Register<MapLoadedEvent>(this, &MapScreen::Present);
    m_EventAggregator->Register<PlayerCameraRecenter>(this, &MapScreen::OnPlayerRecenter);
    // Going through a gate hides the recentre button just as recentring does, so both events share
    // a handler.
    m_EventAggregator->Register<MapGateActivated>(this, &MapScreen::OnPlayerRecenter);
    m_EventAggregator->Register<MapVisibilityChanged>(this, &MapScreen::OnMapVisbilityChange);
    Localization::OnLanguageChanged.Subscribe(this, [this] {
        // The language can change while there is no current map, and then there is no name to
        // renew.
        if (const auto map = m_MapService->CurrentMap()) {
            m_MapName->SetText(map->Settings->Name());
        }
    });
    context.ServiceLocator().Require<IInputService>()->OnBeginDrag.Subscribe(this, [this] {
        // The drag comes from the input service, not from this screen, so it can arrive while the
        // screen is hidden.
        if (IsActiveAndEnabled()) {
            m_RecenterButton->SetObjectActive(true);
        }
    });
    m_RecenterButton->OnClick.Subscribe(this, &MapScreen::OnRecenterClick);
    m_MapProgress->OnProgressRewardClick.Subscribe(this, &MapScreen::OnProgressRewardClick);

    // Set in both cases, so a release build hides the button whatever state the prefab gives it.
    m_ResetButton->SetObjectActive(Application::IsDebugBuild());
    if (Application::IsDebugBuild()) {
        m_ResetButton->OnClick.Subscribe(this, &MapScreen::UnloadMap);
    }
}

void MapScreen::Init(const ScreenParams&) {
    m_PickupVIew->SetObjectActive(false);
    // Read only here, so a change of rank shows the next time Init runs.
    m_QuestButton->SetObjectActive(m_BattleProgressService->ArenaRank() > 0);
    // The task is not awaited: Init returns while a load may still be under way.
    ShowMap(m_MapService->LastMapPlayed());
}

void MapScreen::WhenEnabled() {
    // The screen can be enabled before Initialize has run or before a map is loaded. HasMap covers
    // both, and MapLoadedEvent calls Present later.
    if (HasMap()) {
        Present();
    }
}

void MapScreen::WhenDisabled() {
    // Null if the screen is disabled before Initialize.
    if (m_MapService) {
        m_MapService->HideMap();
    }
}

bool MapScreen::HasMap() const {
    return m_MapService && m_MapService->LoadedMap() && m_MapService->LoadedMapId() != IMapService::NoMap;
}

Task<> MapScreen::ShowMap(int level) {
    if (m_MapService->LoadedMapId() == level) {
        Present();
        return {};
    }
    // Stays up until MapVisibilityChanged arrives, which is later than the load itself if the map
    // is not shown at once.
    m_Loading->SetActive(true);
    return LoadMap(level);
}

Task<> MapScreen::LoadMap(int level) {
    // Nothing is presented after the wait, because Present is registered for MapLoadedEvent.
    co_await m_MapService->LoadMap(level);
}

void MapScreen::Present() {
    // Needs a current map. The callers make sure of it through HasMap, the loaded id or the load
    // event.
    const MapInstance& map = *m_MapService->CurrentMap();
    m_MapName->SetText(map.Settings->Name());
    m_MapProgress->Setup(map);
    // A load can finish after the player has left the screen. The texts are then filled but the
    // map stays hidden, and WhenEnabled presents it later.
    if (IsActiveAndEnabled()) {
        m_MapService->ShowMap();
    }
}

void MapScreen::OnObjectExhausted() {
    // The rewards are the same as before, so the bar moves to its new value without a full Setup.
    m_MapProgress->SetFill(*m_MapService->CurrentMap(), true);
}

void MapScreen::OnRecenterClick() {
    // The button is not hidden here but in OnPlayerRecenter, which also answers recentring
    // triggered elsewhere.
    m_EventAggregator->Trigger<PlayerCameraRecenter>();
}

void MapScreen::OnPlayerRecenter() {
    m_RecenterButton->SetObjectActive(false);
}

void MapScreen::OnProgressRewardClick(int index) {
    if (m_MapService->ClaimProgressReward(index)) {
        // Only after a successful claim. A full Setup is needed to swap the chest's picture for
        // the opened one.
        m_MapProgress->Setup(*m_MapService->CurrentMap());
    }
}

void MapScreen::OnObjectPickup(const ObjectPickupEvent& pickup) {
    if (!HasMap()) {
        return;
    }
    const Ref<Transform>& view = m_PickupVIew->GetTransform();
    // Stops the tween of an earlier pickup, whose completion would otherwise hide the view in the
    // middle of the new one.
    Tweens::Kill(view);
    m_PickupVIew->Create(pickup.PickedItems);
    // With the default offset of 150, a pickup over the canvas point (40, 20) starts at (190, 20)
    // and rises to (190, 170).
    const Vector3 start = OverMap(pickup.WorldPosition) + Vector3(m_PickupYOffset, 0, 0);
    view->SetLocalPosition(start);
    view->SetObjectActive(true);
    Tweens::LocalMoveAxis(view, 1, start.y + m_PickupYOffset, m_PickupDuration)
        .SetEase(Ease::InOutQuart)
        .OnComplete([view] { view->SetObjectActive(false); });
}

Vector3 MapScreen::OverMap(Vector3 worldPosition) const {
    // Goes from world to screen through the loaded map, then from screen to this canvas. A map
    // must be loaded.
    return {ScreenToLocal(*GetTransform(), m_MapService->LoadedMap()->ToScreen(worldPosition)), 0};
}

Task<> MapScreen::OnMoveToOriginClick() {
    // The effect's active state doubles as a lock: while it plays, further clicks are ignored.
    if (!HasMap() || m_PortalEffect->GetSceneObject()->IsActiveSelf()) {
        co_return;
    }
    m_PortalEffect->GetTransform()->SetLocalPosition(OverMap(m_MapService->LoadedMap()->PlayerPosition()));
    m_PortalEffect->SetObjectActive(true);
    m_PortalEffect->Play();
    co_await TaskHelper::DelayScaled(1);
    m_PortalEffect->SetObjectActive(false);
    // The player is moved before the camera is told to recentre, so that it centres on the origin
    // and not on the old place.
    m_EventAggregator->Trigger<MovePlayerToOriginEvent>();
    m_EventAggregator->Trigger<PlayerCameraRecenter>();
}

void MapScreen::OnQuestClick() {
    m_ScreenManager->ShowScreen<QuestsPopup>();
}

Task<> MapScreen::UnloadMap() {
    // Clears the map that Init would open, by its id.
    co_await m_MapService->ClearMap(m_MapService->LastMapPlayed());
}

} // namespace Dorevi
