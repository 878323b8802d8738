/*
 * Runs the life of one map scene at a time: loads are queued, the former scene is unloaded, and
 * the new one is set up from its saved state or a default one. Events from the scene then change
 * the current map's data, which is shared with the data manager. UpdateMapState hands that data
 * over, and a separate Save brings it to storage. Gates, rewards and pickups are answered with
 * further events.
 */
#include "map/MapService.h"

#include "battle/grid/Cell.h"
#include "economy/RewardEvents.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "framework/currencies/CurrencyChange.h"
#include "framework/events/ApplicationEvents.h"
#include "map/IWorldMap.h"
#include "map/MapDataManager.h"
#include "map/MapLoadingException.h"
#include "map/interaction/InteractableObject.h"
#include "ui/screens/queue/IMainUIService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

// The roots are searched from the last to the first, so the last one with a map component wins.
Ref<IWorldMap> RootOf(const Scene& scene) {
    for (auto root = scene.Roots().rbegin(); root != scene.Roots().rend(); ++root) {
        if (const Ref<IWorldMap> map = (*root)->GetComponent<IWorldMap>()) {
            return map;
        }
    }
    throw MapLoadingException(Format("Root object of map {0} could not be found", scene.Name()));
}

} // namespace

float MapInstance::Progress() const {
    if (!Data || Data->ProgresInteractablesCount == 0) {
        return 0;
    }
    // With 12 objects active at first, of which 10 count, ProgressIgnore is 2. When 7 are still
    // active, 5 are left, and the progress is 1 - 5 / 10 = 0.5.
    const int left = CountOf(Data->ActiveInteractables) - Data->ProgressIgnore;
    return 1 - Clamp01(static_cast<float>(left) / static_cast<float>(Data->ProgresInteractablesCount));
}

bool MapInstance::IsClaimed(int rewardIndex) const {
    return Data && Contains(Data->ProgressRewardsClaimed, rewardIndex);
}

void MapService::Initialize(IDoreviGameContext& context) {
    m_Context = context;
    ILocator<IService>& services = context.ServiceLocator();
    m_CellHolder = services.Require<ICellHolder>();
    m_MainUi = services.Require<IMainUIService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_MapDataManager = services.Require<IMapDataManager>();
    m_RewardService = services.Require<IDoreviRewardService>();

    m_EventAggregator->Register<ObjectPickupEvent>(this, &MapService::OnObjectPickup);
    // Before those who show the progress.
    m_EventAggregator->Register<InteractableExhaustedEvent>(this, &MapService::OnObjectDestroyed,
                                                            HandlerPriority::High);
    m_EventAggregator->Register<PlayerPositionChangedEvent>(this, &MapService::OnPlayerMoving);
    m_EventAggregator->Register<MapGateActivated>(this, &MapService::OnMapGatePass);
    m_EventAggregator->Register<ApplicationExitingEvent>(this, &MapService::OnApplicationExiting);
    m_EventAggregator->Register<MovePlayerToOriginEvent>(this, &MapService::OnPlayerMoveToOrigin);
}

void MapService::DeInitialize() {
    if (m_CurrentLoadedMap) {
        m_CurrentLoadedMap->DeInitialize();
    }
}

int MapService::LastMapPlayed() const {
    return m_MapDataManager->PlayingMap();
}

Task<> MapService::LoadMap(int mapId) {
    // Only the load queued last can be shared. If another map was asked for in between, this one
    // is queued anew behind it.
    return !m_Load.IsDone() && m_LoadingMapId == mapId ? m_Load : QueueLoad(mapId, SavedState::Keep);
}

Task<> MapService::ClearMap(int mapId) {
    return QueueLoad(mapId, SavedState::Delete);
}

Task<> MapService::QueueLoad(int mapId, SavedState state) {
    m_LoadingMapId = mapId;
    // Each load waits for the one before it, so two never work on the scenes at once.
    return m_Load = LoadAfter(m_Load, mapId, state);
}

// The earlier task is taken by value, because m_Load is overwritten while this coroutine still
// waits for it.
Task<> MapService::LoadAfter(Task<> earlierLoad, int mapId, SavedState state) {
    co_await WhenAny({earlierLoad}); // However it ended.
    // This also holds for the map that is asked for: loading it again first removes its scene.
    if (m_LoadedMapId != NoMap) {
        co_await UnloadMap(m_LoadedMapId);
    }
    const std::string sceneName = m_Settings->Get(mapId)->SceneName;
    // This has to come before the lookups below, which would otherwise find the old state.
    if (state == SavedState::Delete) {
        m_MapDataManager->DeleteData(mapId);
    }
    const Ref<Scene> scene = co_await Scenes::Load(sceneName, LoadMode::Additive).Loaded;
    m_CurrentLoadedMap = RootOf(*scene);

    const bool firstLoad = !m_MapDataManager->LoadMap(mapId);
    SetupCurrentMap(mapId);
    m_CurrentLoadedMap->Hide();
    // Set only after the setup, so a scene that fails to load or has no map root leaves NoMap
    // here. Handlers of the event below already see the new id.
    m_LoadedMapId = mapId;
    m_EventAggregator->Trigger(MapLoadedEvent{.MpaId = mapId, .FirstLoad = firstLoad});
}

Task<> MapService::UnloadMap(int mapId) {
    // From here on nobody may show it, though its scene lasts another frame.
    m_LoadedMapId = NoMap;
    m_CurrentLoadedMap = nullptr;
    return Scenes::Unload(Scenes::Find(m_Settings->Get(mapId)->SceneName));
}

// The order matters. Initialize takes the hero's place in the scene as the origin, so the saved
// position may be applied only at the end. The objects' progress is read from m_CurrentMap, which
// must be filled before.
void MapService::SetupCurrentMap(int mapId) {
    m_CurrentLoadedMap->Initialize(*m_Context, mapId);
    m_MapDataManager->SetCurrentMap(mapId);
    const std::shared_ptr<MapData> stored = m_MapDataManager->LoadMap(mapId);
    m_CurrentMap = GetMap(mapId, stored ? stored : CreateDefaultMapState(mapId));
    SetInteractablesProgress();
    m_CurrentLoadedMap->SetStartingPosition(m_CurrentMap->Data->LastPlayerPosition);
}

// The result is not handed to the data manager here; that happens with the first UpdateMapState.
std::shared_ptr<MapData> MapService::CreateDefaultMapState(int mapId) const {
    MapData state{.MapId = mapId, .LastPlayerPosition = m_CurrentLoadedMap->PlayerPosition()};
    for (const Ref<MapInteractableObject>& object : m_CurrentLoadedMap->Interactables()->Interactables()) {
        state.ProgresInteractablesCount += object->CountsAsMapProgress();
        if (object->UseAsActiveId()) {
            state.ActiveInteractables.push_back(object->Id());
        }
    }
    // The two counts are independent: 12 objects with an active id and 10 that count give 2.
    // Progress subtracts this number, so that a fresh map starts at 0.
    state.ProgressIgnore = CountOf(state.ActiveInteractables) - state.ProgresInteractablesCount;
    return std::make_shared<MapData>(std::move(state));
}

// Each object's targets learn whether its id is still among the active ones, which is how used-up
// objects are restored after a load.
void MapService::SetInteractablesProgress() {
    for (const Ref<MapInteractableObject>& object : m_CurrentLoadedMap->Interactables()->Interactables()) {
        const InteractableProgressData progress(Contains(m_CurrentMap->Data->ActiveInteractables, object->Id()));
        for (const Ref<IInteractableProgressTarget>& target : object->GetComponents<IInteractableProgressTarget>()) {
            target->LoadProgress(progress, *object);
        }
    }
}

std::vector<MapInstance> MapService::GetMaps(int newMapUnlock) const {
    std::vector<MapInstance> maps;
    for (const Ref<MapSettings>& map : m_Settings->Maps) {
        maps.push_back(CreateMap(newMapUnlock, map, m_MapDataManager->LoadMap(map->Id())));
    }
    return maps;
}

MapInstance MapService::GetMap(int mapId, std::shared_ptr<MapData> data) const {
    return CreateMap(NoMap, m_Settings->Get(mapId), std::move(data));
}

// A stored state makes a map playable, and so does the offer of a gate, but only an offered map
// without a state is new. The first map in the settings has index 0 and thus rank 1.
MapInstance MapService::CreateMap(int newMapUnlock, const Ref<MapSettings>& map,
                                  std::shared_ptr<MapData> mapData) const {
    const bool isOffered = map->Id() == newMapUnlock;
    return {.MapId = map->Id(),
            .MapRank = IndexOf(m_Settings->Maps, map) + 1,
            .Settings = map,
            .Data = mapData,
            .IsPlayable = mapData || isOffered,
            .IsCurrent = map->Id() == m_LoadedMapId,
            .IsNew = !mapData && isOffered};
}

void MapService::ShowMap() {
    m_MainUi->ShowBackground(false);
    m_CellHolder->GridRoot()->SetObjectActive(false);
    m_CurrentLoadedMap->Show();
    m_EventAggregator->Trigger(MapVisibilityChanged{.Visible = true});
}

void MapService::HideMap() {
    // Counted even when no map is loaded, so that a gate still waiting for its load notices that
    // the player has left.
    ++m_TimesHidden;
    if (m_CurrentLoadedMap) {
        m_CurrentLoadedMap->Hide();
    }
    m_EventAggregator->Trigger(MapVisibilityChanged{.Visible = false});
}

bool MapService::ClaimProgressReward(int index) {
    if (!m_CurrentMap || m_CurrentMap->IsClaimed(index)) {
        return false;
    }
    const ProgressReward& reward = m_CurrentMap->Settings->ProgressRewards->Rewards.at(index);
    // Reaching the portion exactly is enough: 5 of 10 objects used up satisfy a portion of 0.5.
    if (m_CurrentMap->Progress() < reward.Portion) {
        return false;
    }
    // The claim is recorded and saved before the rewards are announced, so a handler that claims
    // the same index again gets false.
    m_CurrentMap->Data->ProgressRewardsClaimed.push_back(index);
    UpdateMapState();
    m_MapDataManager->Save();
    m_EventAggregator->Trigger(
        RewardsAcquiredEvent{.Rewards = m_RewardService->GetRewards(*reward.RewardChest, m_CurrentMap->MapRank),
                             .Source = RewardSource::Chest,
                             .SourceId = reward.RewardChest->Id()});
    return true;
}

// This reaches memory only. Callers that need the change in storage at once also call Save.
void MapService::UpdateMapState() {
    m_MapDataManager->SaveData(m_CurrentMap->Data);
}

void MapService::OnObjectPickup(const ObjectPickupEvent& pickup) {
    for (const PickableItem& item : pickup.PickedItems) {
        // Items of other types are passed over here. Each currency item triggers its own event
        // with its own count.
        if (const auto type = item.Type().As<CurrencyPickableItemType>()) {
            m_EventAggregator->Trigger(ChangeGameCurrencyEvent{.Change = {type->Currency, item.Count()}});
        }
    }
}

void MapService::OnObjectDestroyed(const InteractableExhaustedEvent& exhausted) {
    MarkExhausted(exhausted.ObjectId);
}

void MapService::MarkExhausted(int objectId) {
    // An id that is not in the list, such as one reported a second time, changes nothing and
    // causes no save.
    if (m_CurrentMap && RemoveFirst(m_CurrentMap->Data->ActiveInteractables, objectId)) {
        UpdateMapState();
        m_MapDataManager->Save(); // Together with the toll or the gold, which save themselves.
    }
}

// No save follows, as this happens again and again while walking; the position goes to storage
// with the next save.
void MapService::OnPlayerMoving(const PlayerPositionChangedEvent& move) {
    if (m_CurrentMap) {
        m_CurrentMap->Data->LastPlayerPosition = move.CurrentPosition;
        UpdateMapState();
    }
}

// The event is taken by value, because the coroutine goes on after the trigger has returned.
Task<> MapService::OnMapGatePass(MapGateActivated gate) {
    if (gate.MapToGo == m_LoadedMapId) {
        m_EventAggregator->Trigger(MapLoadedEvent{.MpaId = gate.MapToGo, .FirstLoad = false});
        co_return;
    }
    // If this is 3 and the player hides the map during the load, the counter reads 4 afterwards,
    // and the new map stays hidden.
    const int timesHidden = m_TimesHidden;
    co_await LoadMap(gate.MapToGo);
    if (m_TimesHidden == timesHidden) { // Or else the player has left the map meanwhile.
        ShowMap();
    }
}

void MapService::OnApplicationExiting() {
    if (m_CurrentLoadedMap) {
        m_CurrentLoadedMap->OnDeFocus();
    }
}

void MapService::OnPlayerMoveToOrigin() {
    if (m_CurrentLoadedMap) {
        m_CurrentLoadedMap->MovePlayerToOrigin();
        // The jump is recorded directly in the same way as a step, so the saved position matches
        // the hero's new place.
        OnPlayerMoving({.CurrentPosition = m_CurrentLoadedMap->PlayerPosition()});
    }
}

} // namespace Dorevi
