#pragma once

#include "framework/core/Services.h"
#include "map/MapData.h"
#include "map/MapSettings.h"

namespace Dorevi {

class IWorldMap;

/// One map as the player finds it.
struct MapInstance {
    int Id() const { return MapId; }
    /// The share of its counted objects that are used up.
    float Progress() const;
    bool IsClaimed(int rewardIndex) const;

    int MapId = 0;
    int MapRank = 0; ///< Its place among the maps, from 1. Its rewards are drawn at this rank.
    Engine::Ref<MapSettings> Settings;
    std::shared_ptr<MapData> Data; ///< None for a map without a stored state.
    bool IsPlayable = false;
    bool IsCurrent = false;
    bool IsNew = false; ///< A gate offers it for the first time.
};

/// Loads one map's scene at a time, and keeps its saved state in step with what happens there.
class IMapService : public virtual Zelkra::IService, public virtual IInitializableContext {
public:
    static constexpr int NoMap = -1;

    /// `NoMap` unless one is loaded.
    virtual int LoadedMapId() const = 0;
    /// The map that was set up last; none before the first.
    virtual const std::optional<MapInstance>& CurrentMap() const = 0;
    virtual Engine::Ref<IWorldMap> LoadedMap() const = 0;
    virtual int LastMapPlayed() const = 0;

    /// Replaces the loaded map, and leaves the new one hidden. Asking for the one that is loading shares that load.
    virtual Engine::Task<> LoadMap(int mapId) = 0;
    /// Loads it again with all its objects and rewards. Its fog stays as it was.
    virtual Engine::Task<> ClearMap(int mapId) = 0;
    /// Needs a loaded map. It switches off the backdrop and the battle grid, and hiding does not bring them back.
    virtual void ShowMap() = 0;
    virtual void HideMap() = 0;
    /// Tells whether it was granted: it must have been reached, and not claimed before.
    virtual bool ClaimProgressReward(int index) = 0;
    /// Stores an object of the current map as used up. It stays in the scene.
    virtual void MarkExhausted(int objectId) = 0;
    /// All maps by rank. `newMapUnlock` is the one that a gate offers, or `NoMap`.
    virtual std::vector<MapInstance> GetMaps(int newMapUnlock) const = 0;
};

} // namespace Dorevi
