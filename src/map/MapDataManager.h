#pragma once

#include "framework/persistence/IPersistenceManager.h"
#include "map/MapData.h"

namespace Dorevi {

/// Keeps the state of every map that has been walked on. It shares each state with whoever changes it.
class IMapDataManager : public virtual Zelkra::IService,
                        public virtual Zelkra::IPersistentDataObject<MapDataCollection>,
                        public virtual IInitializableContext,
                        public virtual Zelkra::IStarteable {
public:
    /// The id of the map that was set up last; 1 before any.
    virtual int PlayingMap() const = 0;
    /// None for a map without a stored state.
    virtual std::shared_ptr<MapData> LoadMap(int mapId) const = 0;
    virtual void SetCurrentMap(int mapId) = 0;
    /// It reaches storage with the next save of all records.
    virtual void SaveData(std::shared_ptr<MapData> data) = 0;
    /// Saves at once.
    virtual void DeleteData(int mapId) = 0;
};

class MapDataManager final : public Engine::Object, public virtual IMapDataManager {
public:
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override { Load(); }

    int PlayingMap() const override { return m_PlayingMap; }
    std::shared_ptr<MapData> LoadMap(int mapId) const override;
    void SetCurrentMap(int mapId) override { m_PlayingMap = mapId; }
    void SaveData(std::shared_ptr<MapData> data) override { m_MapsData[data->MapId] = data; }
    void DeleteData(int mapId) override;

    std::string Key() const override { return "Map_Data"; }
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    void Save() override { m_PersistentManager->Save(*this); }
    void Load() override { m_PersistentManager->Load(*this); }
    std::optional<MapDataCollection> OnSave() override;
    void OnLoadSuccessful(MapDataCollection collection) override;
    void OnLoadUnSuccessful() override;

private:
    static constexpr int FirstMap = 1;

    int m_PlayingMap = FirstMap;
    Engine::OrderedMap<int, std::shared_ptr<MapData>> m_MapsData;
    Engine::Ref<Zelkra::IPersistenceManager> m_PersistentManager;
};

} // namespace Dorevi
