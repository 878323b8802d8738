#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// What is saved of one map.
struct MapData {
    static void Describe(Engine::Class<MapData>& type);

    int MapId = 0;
    Engine::Vector3 LastPlayerPosition;
    int ProgresInteractablesCount = 0;       ///< How many objects count towards its progress.
    int ProgressIgnore = 0;                  ///< How many of those that were active at first do not.
    std::vector<int> ActiveInteractables;    ///< The ids of the objects that are not used up.
    std::vector<int> ProgressRewardsClaimed; ///< Positions in its list of progress rewards.
};

struct MapDataCollection {
    static void Describe(Engine::Class<MapDataCollection>& type);

    int CurrentMapId = 0; ///< 0 for none.
    std::vector<MapData> Maps;
};

} // namespace Dorevi
