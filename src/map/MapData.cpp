/*
 * Ties the stored name of each field to its member, for one map's record and for the collection of
 * them. The names are separate strings, so renaming a member leaves its stored name as it was.
 */
#include "map/MapData.h"

using namespace Engine;

namespace Dorevi {

void MapData::Describe(Class<MapData>& type) {
    type.Field("MapId", &MapData::MapId)
        .Field("LastPlayerPosition", &MapData::LastPlayerPosition)
        .Field("ProgresInteractablesCount", &MapData::ProgresInteractablesCount)
        .Field("ProgressIgnore", &MapData::ProgressIgnore)
        .Field("ActiveInteractables", &MapData::ActiveInteractables)
        .Field("ProgressRewardsClaimed", &MapData::ProgressRewardsClaimed);
}

void MapDataCollection::Describe(Class<MapDataCollection>& type) {
    type.Field("CurrentMapId", &MapDataCollection::CurrentMapId).Field("Maps", &MapDataCollection::Maps);
}

} // namespace Dorevi
