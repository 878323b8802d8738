/*
 * Keeps a map's fog as tiles, which it takes away around the hero and around objects that reveal
 * themselves. The first `OnUpdate` loads the file, and later ones clear a disc once the hero has
 * moved far enough. The tiles themselves are the state: `Save` derives its bits from them, and
 * `Load` only removes tiles, so what was cleared before it stays clear.
 */
#include "map/world/FogOfWarMapService.h"

#include "engine/tilemap/Tilemap.h"
#include "map/IWorldMap.h"
#include "map/MapSettings.h"
#include "map/interaction/InteractableObject.h"
#include "map/world/FogFile.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace Dorevi {
namespace {

constexpr int s_SightRadius = 4;        ///< In cells.
constexpr float s_UncoverEvery = 0.65f; ///< Units of the world.
/// A map of 4096 by 4096 cells, far beyond any that the game has: the most that a fog file is read for. A file of a
/// map whose size has changed since is read all the same, with the cells as they are now.
constexpr std::size_t s_MostCells = std::size_t{4096} * 4096;

// The id alone tells the files apart: map 7 has FOW_7. A map given another id starts covered.
std::filesystem::path PersistentDataPath(int mapId) {
    return Application::DataFolder() / Format("FOW_{0}", mapId);
}

std::vector<Vector2Int> GeneratePlayerCells(Vector2Int center) {
    std::vector<Vector2Int> cells;
    for (int x = -s_SightRadius; x <= s_SightRadius; ++x) {
        for (int y = -s_SightRadius; y <= s_SightRadius; ++y) {
            // Keeps a disc out of the square: (4, 0) is in with 16, (3, 3) is out with 18.
            if (x * x + y * y <= s_SightRadius * s_SightRadius) {
                cells.push_back(center + Vector2Int(x, y));
            }
        }
    }
    return cells;
}

} // namespace

FogOfWarMapService::FogOfWarMapService(Ref<Transform> player, Ref<Tilemap> fog, int mapId,
                                       const IMapInteractables& objects)
    : m_Player(std::move(player)), m_FogOfWarMap(std::move(fog)), m_MapId(mapId) {
    for (const Ref<MapInteractableObject>& object : objects.Interactables()) {
        if (const Ref<ITilemapRevealTarget> target = object->GetComponent<ITilemapRevealTarget>()) {
            target->Reveal(*m_FogOfWarMap);
        }
    }
}

void FogOfWarMapService::OnUpdate() {
    // The flag is set even if there is no file or it is damaged, so loading is tried once, and
    // `Save` may then write a new file.
    if (!std::exchange(m_Loaded, true)) {
        Load();
    }
    // Measured from the place of the last clearing, not from the last frame, so slow steps add up:
    // from x = 1, nothing happens at 1.5, but 1.7 clears again.
    if (glm::distance(m_LastUncovered, m_Player->Position()) > s_UncoverEvery) {
        UncoverPlayerPositions();
    }
}

void FogOfWarMapService::UncoverPlayerPositions() {
    m_LastUncovered = m_Player->Position();
    m_FogOfWarMap->ClearTiles(GeneratePlayerCells(m_FogOfWarMap->WorldToCell(m_LastUncovered)));
}

std::optional<std::vector<bool>> FogOfWarMapService::GetArray() const {
    try {
        // The limit grows with the map, so that a map larger than `s_MostCells` can still read the
        // file it writes.
        const std::size_t most = FogFile::SizeFor(std::max(AllCells().size(), s_MostCells));
        const auto bytes = Platform::Files::Read(PersistentDataPath(m_MapId), most);
        // If there are no bytes, the empty string is too short for `FogFile::Read`, which gives
        // none without a warning.
        return FogFile::Read(bytes.value_or(""));
    } catch (const FormatError& damage) {
        Console::Warning(Format("{0} The map is covered again.", damage.what()));
        return std::nullopt;
    }
}

void FogOfWarMapService::Load() {
    const std::optional<std::vector<bool>> uncovered = GetArray();
    if (!uncovered) {
        return;
    }
    const std::vector<Vector2Int> cells = AllCells();
    // Bits and cells are matched by their place in the list. With 80 bits for 100 cells, the last
    // 20 keep their tiles; surplus bits are ignored.
    for (std::size_t index = 0; index < std::min(cells.size(), uncovered->size()); ++index) {
        if ((*uncovered)[index]) {
            m_FogOfWarMap->SetTile(cells[index], {});
        }
    }
}

void FogOfWarMapService::Save() const {
    // Before loading, the tiles lack the earlier progress, and saving them would overwrite it.
    if (!m_Loaded) {
        return;
    }
    std::vector<bool> uncovered;
    for (const Vector2Int& cell : AllCells()) {
        uncovered.push_back(!m_FogOfWarMap->HasTile(cell));
    }
    try {
        Platform::Files::Write(PersistentDataPath(m_MapId), FogFile::Write(uncovered));
    } catch (const std::exception& error) {
        // Saving also happens while the map is being destroyed, and its teardown goes on after a
        // failure.
        Console::Error(Format("The fog of map {0} could not be saved: {1}", m_MapId, error.what()));
    }
}

std::vector<Vector2Int> FogOfWarMapService::AllCells() const {
    const CellBounds bounds = m_FogOfWarMap->Bounds();
    std::vector<Vector2Int> cells;
    for (int column = 0; column < bounds.Size.x; ++column) {
        for (int row = 0; row < bounds.Size.y; ++row) {
            // This order is part of the file's meaning: with 3 columns and 2 rows, column 2, row 1
            // is bit 5. Changing it would uncover the wrong cells from existing files.
            cells.push_back(bounds.Origin + Vector2Int(column, row));
        }
    }
    return cells;
}

void FogOfWarMapService::DeleteFiles() {
    for (const Ref<MapCollectionSettings>& collection : Content::All<MapCollectionSettings>()) {
        for (const Ref<MapSettings>& map : collection->Maps) {
            // A map that has no file is no error here; `remove` then just returns false.
            std::filesystem::remove(PersistentDataPath(map->Id()));
        }
    }
}

} // namespace Dorevi
