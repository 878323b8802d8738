/*
 * Holds the map states in memory by id and exchanges them with the persistence manager as one
 * record. Initialize has to register this object before a load or save, since both go through the
 * manager kept there.
 */
#include "map/MapDataManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void MapDataManager::Initialize(IDoreviGameContext& context) {
    RegisterToManager(context.ServiceLocator().Require<IPersistenceManager>());
}

void MapDataManager::RegisterToManager(Ref<IPersistenceManager> manager) {
    m_PersistentManager = std::move(manager);
    m_PersistentManager->Register(*this);
}

std::shared_ptr<MapData> MapDataManager::LoadMap(int mapId) const {
    const std::shared_ptr<MapData>* stored = m_MapsData.Find(mapId);
    return stored ? *stored : nullptr;
}

void MapDataManager::DeleteData(int mapId) {
    m_MapsData.Remove(mapId);
    Save();
}

std::optional<MapDataCollection> MapDataManager::OnSave() {
    MapDataCollection collection{.CurrentMapId = m_PlayingMap};
    // The states are copied at this moment, so changes made through shared pointers are included
    // even without another SaveData.
    for (const auto& [id, data] : m_MapsData) {
        collection.Maps.push_back(*data);
    }
    return collection;
}

void MapDataManager::OnLoadSuccessful(MapDataCollection collection) {
    m_MapsData.Clear();
    for (const MapData& data : collection.Maps) {
        if (!m_MapsData.TryAdd(data.MapId, std::make_shared<MapData>(data))) {
            throw FormatError(Format("The map {0} is stored twice.", data.MapId));
        }
    }
    // A stored 0 stands for no map and is read as map 1.
    m_PlayingMap = collection.CurrentMapId == 0 ? FirstMap : collection.CurrentMapId;
}

void MapDataManager::OnLoadUnSuccessful() {
    m_MapsData.Clear();
    m_PlayingMap = FirstMap;
}

} // namespace Dorevi
