/*
 * Keeps the map being played behind IMapService: its id, its world object and its state, which
 * inline getters hand out. Loading is asynchronous: LoadAfter is given the task of an earlier
 * load, so that requests can be put in order. Private handlers take pickup, exhaustion, movement
 * and gate events. An instance begins with no map and without its services.
 */
#pragma once

#include "map/IMapService.h"
#include "map/MapEvents.h"

namespace Dorevi {

class ICellHolder;
class IDoreviRewardService;
class IMainUIService;
class IMapDataManager;

class MapService final : public Engine::Object, public virtual IMapService {
public:
    // Sets the settings alone. The context and the service references stay empty here, since the
    // context arrives with Initialize.
    explicit MapService(Engine::Ref<MapCollectionSettings> settings) : m_Settings(std::move(settings)) {}

    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;

    int LoadedMapId() const override { return m_LoadedMapId; }
    // Refers to the member itself, so a caller that keeps the reference sees later changes. Test
    // that it holds a value first: it starts out empty.
    const std::optional<MapInstance>& CurrentMap() const override { return m_CurrentMap; }
    Engine::Ref<IWorldMap> LoadedMap() const override { return m_CurrentLoadedMap; }
    int LastMapPlayed() const override;

    Engine::Task<> LoadMap(int mapId) override;
    Engine::Task<> ClearMap(int mapId) override;
    void ShowMap() override;
    void HideMap() override;
    bool ClaimProgressReward(int index) override;
    void MarkExhausted(int objectId) override;
    std::vector<MapInstance> GetMaps(int newMapUnlock) const override;

private:
    enum class SavedState { Keep, Delete };

    Engine::Task<> QueueLoad(int mapId, SavedState state);
    // The earlier task is taken by value, so it stays valid when m_Load is overwritten by a newer
    // request.
    Engine::Task<> LoadAfter(Engine::Task<> earlierLoad, int mapId, SavedState state);
    Engine::Task<> UnloadMap(int mapId);
    void SetupCurrentMap(int mapId);
    std::shared_ptr<MapData> CreateDefaultMapState(int mapId) const;
    void SetInteractablesProgress();
    MapInstance GetMap(int mapId, std::shared_ptr<MapData> data) const;
    MapInstance CreateMap(int newMapUnlock, const Engine::Ref<MapSettings>& map,
                          std::shared_ptr<MapData> mapData) const;
    void UpdateMapState();

    void OnObjectPickup(const ObjectPickupEvent& pickup);
    void OnObjectDestroyed(const InteractableExhaustedEvent& exhausted);
    void OnPlayerMoving(const PlayerPositionChangedEvent& move);
    // By value, unlike the events above: a reference could dangle once the task is suspended.
    Engine::Task<> OnMapGatePass(MapGateActivated gate);
    void OnApplicationExiting();
    void OnPlayerMoveToOrigin();

    Engine::Ref<MapCollectionSettings> m_Settings;
    Engine::Ref<IDoreviGameContext> m_Context;
    Engine::Ref<ICellHolder> m_CellHolder;
    Engine::Ref<IMainUIService> m_MainUi;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IMapDataManager> m_MapDataManager;
    Engine::Ref<IDoreviRewardService> m_RewardService;

    int m_LoadedMapId = NoMap;
    Engine::Ref<IWorldMap> m_CurrentLoadedMap;
    std::optional<MapInstance> m_CurrentMap; ///< Its `Data` is the live state.
    Engine::Task<> m_Load;                   ///< The one that was asked for last.
    int m_LoadingMapId = NoMap;
    int m_TimesHidden = 0;
};

} // namespace Dorevi
