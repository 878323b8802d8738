#pragma once

#include "framework/core/Services.h"

namespace Engine {
class Tilemap;
}

namespace Dorevi {

class IMapInteractables;

/// A part of a map object that is seen from afar.
class ITilemapRevealTarget {
public:
    virtual ~ITilemapRevealTarget() = default;
    virtual void Reveal(Engine::Tilemap& fog) const = 0;
};

class IFogOfWarMapService : public virtual Zelkra::IUpdateable {};

/// Clears a map's fog around the hero, and keeps what is clear in a file. A cell with a tile is covered.
class FogOfWarMapService final : public Engine::Object, public virtual IFogOfWarMapService {
public:
    /// Clears the fog around the objects that reveal themselves.
    FogOfWarMapService(Engine::Ref<Engine::Transform> player, Engine::Ref<Engine::Tilemap> fog, int mapId,
                       const IMapInteractables& objects);

    /// The first one reads the file.
    void OnUpdate() override;
    /// Does nothing before the file has been read. A failure is only logged.
    void Save() const;
    /// Covers every map again. None may be loaded, or it writes its file anew.
    static void DeleteFiles();

private:
    void Load();
    /// Which cells the file has as uncovered; none without a sound file.
    std::optional<std::vector<bool>> GetArray() const;
    void UncoverPlayerPositions();
    /// In the order of the file's bits: column by column.
    std::vector<Engine::Vector2Int> AllCells() const;

    Engine::Ref<Engine::Transform> m_Player;
    Engine::Ref<Engine::Tilemap> m_FogOfWarMap;
    int m_MapId;
    Engine::Vector3 m_LastUncovered;
    bool m_Loaded = false;
};

} // namespace Dorevi
