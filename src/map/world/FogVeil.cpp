#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/Tilemap.h"

#include <glm/mat3x3.hpp>

#include <unordered_map>

using namespace Engine;

namespace Dorevi {

/// Draws the fog layer beside it, and all that lies beyond the map, as one sheet of cloud that melts where tiles go.
class FogVeil final : public Drawable {
public:
    static void Describe(Class<FogVeil>& type) {
        type.Required("Fog", &FogVeil::m_Fog)
            .Required("Clouds", &FogVeil::m_Clouds)
            .Field("CloudCells", &FogVeil::m_CloudCells)
            .Field("Color", &FogVeil::m_Color)
            .Field("MeltSeconds", &FogVeil::m_MeltSeconds);
    }

    void Draw(Painter& painter) override {
        const Ref<Camera> camera = Camera::Showing(*GetSceneObject());
        const Vector2Int first = m_Fog->WorldToCell(camera->ViewportToWorld({0, 0, 0}));
        const Vector2Int last = m_Fog->WorldToCell(camera->ViewportToWorld({1, 1, 0}));
        // Before its first frame the fog is read from the tiles, which may change before it is seen.
        if (m_Density.empty()) {
            ForgetAll();
        }
        // The cells in view, row by row, as one sheet: one mesh draws in fewer calls than many. It stays while the same
        // cells are in view, as while the camera glides within a cell, and a piece that changed is written over its
        // old place while it keeps its count of vertices, as a melting cell's does.
        if (const std::pair cells(first, last); cells != m_SheetCells || !RewriteForgotten()) {
            m_SheetCells = cells;
            m_Mesh.Clear();
            m_Placed.clear();
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    CopyCell({column, row});
                }
            }
        }
        m_Forgotten.clear();
        painter.Draw(m_Mesh, m_Fog->GetTransform()->LocalToWorld(),
                     {.Picture = m_Clouds->DrawnTexture(), .Tint = m_Color});
    }

private:
    /// Quads along each side of a cell at the fog's edge.
    static constexpr int EdgeDetail = 6;

    void WhenEnabled() override {
        m_Density.clear();
        m_TilesSeen.reset();
        ForgetAll();
    }

    /// What it built is read anew from the tiles once it is shown again, so none of it is held while the map is away:
    /// the pieces and the sheet of a screenful of cells are about a megabyte.
    void WhenDisabled() override {
        m_Density = {};
        m_Melting = {};
        m_Cells = {};
        m_Beyond = {};
        m_Mesh = {};
        m_Placed = {};
        m_Forgotten = {};
        m_SheetCells.reset();
    }

    void ForgetAll() {
        m_Cells.clear();
        m_Beyond.clear();
        m_SheetCells.reset();
        m_Forgotten.clear();
    }

    static std::uint64_t KeyOf(Vector2Int cell) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32 |
               static_cast<std::uint32_t>(cell.y);
    }

    /// A cell's part of the sheet, its indices counted from its own first vertex. It is kept until a density in or
    /// beside the cell changes.
    struct Piece {
        Mesh Sheet;
        /// The billows at the vertices of an edge, by column and then row, which stay while the density changes.
        std::vector<float> Billows;
        bool IsBuilt = false;
    };

    /// The piece of a cell of the map, or none beyond it.
    Piece* PieceWithin(Vector2Int cell) {
        const CellBounds bounds = m_Fog->Bounds();
        if (!bounds.Contains(cell)) {
            return nullptr;
        }
        if (const auto cells = static_cast<std::size_t>(bounds.Size.x) * bounds.Size.y; m_Cells.size() != cells) {
            m_Cells.assign(cells, {});
        }
        return &m_Cells[static_cast<std::size_t>(cell.y - bounds.Origin.y) * bounds.Size.x + cell.x - bounds.Origin.x];
    }

    const Mesh& BuiltPiece(Vector2Int cell) {
        Piece* piece = PieceWithin(cell);
        if (!piece) {
            piece = &m_Beyond[KeyOf(cell)];
        }
        if (!piece->IsBuilt) {
            piece->Sheet.Clear();
            AddCell(*piece, cell);
            piece->IsBuilt = true;
        }
        return piece->Sheet;
    }

    void CopyCell(Vector2Int cell) {
        const Mesh& piece = BuiltPiece(cell);
        const auto shift = static_cast<std::uint32_t>(m_Mesh.Vertices.size());
        m_Placed.push_back({shift, static_cast<std::uint32_t>(piece.Vertices.size())});
        m_Mesh.Vertices.insert(m_Mesh.Vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
        const std::size_t firstIndex = m_Mesh.Indices.size();
        m_Mesh.Indices.resize(firstIndex + piece.Indices.size());
        std::transform(piece.Indices.begin(), piece.Indices.end(), m_Mesh.Indices.begin() + firstIndex,
                       [shift](std::uint32_t each) { return each + shift; });
    }

    /// Writes the pieces forgotten since the sheet was made over their places in it. A piece's triangles follow from
    /// its count of vertices alone, so only the vertices change while that stays. Whether all could be written so.
    bool RewriteForgotten() {
        const auto [first, last] = *m_SheetCells;
        std::ranges::sort(m_Forgotten, {}, &KeyOf);
        const auto [end, _] = std::ranges::unique(m_Forgotten);
        for (auto cell = m_Forgotten.begin(); cell != end; ++cell) {
            const Mesh& piece = BuiltPiece(*cell);
            const Vector2Int within = *cell - first;
            const Placed& placed = m_Placed[static_cast<std::size_t>(within.y) * (last.x - first.x + 1) + within.x];
            if (piece.Vertices.size() != placed.Count) {
                return false;
            }
            std::ranges::copy(piece.Vertices, m_Mesh.Vertices.begin() + placed.FirstVertex);
        }
        return true;
    }

    /// The cell and those around it, whose pieces show its density, are built again.
    void Forget(Vector2Int cell) {
        for (int index = 0; index < 9; ++index) {
            const Vector2Int around = cell + Vector2Int(index / 3 - 1, index % 3 - 1);
            if (Piece* piece = PieceWithin(around)) {
                piece->IsBuilt = false;
            } else {
                m_Beyond.erase(KeyOf(around));
            }
            if (m_SheetCells &&
                CellBounds{m_SheetCells->first, m_SheetCells->second - m_SheetCells->first + 1}.Contains(around)) {
                m_Forgotten.push_back(around);
            }
        }
        // Unseen, as in a run without a picture, the sheet is let go rather than the list growing.
        if (m_Forgotten.size() > m_Placed.size()) {
            m_SheetCells.reset();
            m_Forgotten.clear();
        }
    }

    void AfterEveryFrame() override {
        const CellBounds bounds = m_Fog->Bounds();
        const float melt = m_Density.empty() ? 1 : Time::Delta() / m_MeltSeconds;
        if (std::ssize(m_Density) != bounds.Size.x * bounds.Size.y) {
            ForgetAll();
            m_TilesSeen.reset();
        }
        m_Density.resize(bounds.Size.x * bounds.Size.y, 1);
        // Only a change of the tiles starts a melt, so the cells that melt are looked for only then.
        if (m_TilesSeen != m_Fog->Revision()) {
            m_TilesSeen = m_Fog->Revision();
            m_Melting.clear();
            for (int index = 0; index < CountOf(m_Density); ++index) {
                if (m_Density[index] > 0 &&
                    !m_Fog->HasTile(bounds.Origin + Vector2Int(index % bounds.Size.x, index / bounds.Size.x))) {
                    m_Melting.push_back(index);
                }
            }
        }
        std::size_t kept = 0;
        for (const int index : m_Melting) {
            m_Density[index] = MoveTowards(m_Density[index], 0, melt);
            Forget(bounds.Origin + Vector2Int(index % bounds.Size.x, index / bounds.Size.x));
            Scenes::MarkChanged();
            if (m_Density[index] > 0) {
                m_Melting[kept++] = index;
            }
        }
        m_Melting.resize(kept);
    }

    float DensityOf(Vector2Int cell) const {
        const CellBounds bounds = m_Fog->Bounds();
        if (!bounds.Contains(cell) || m_Density.empty()) {
            return !bounds.Contains(cell) || m_Fog->HasTile(cell) ? 1 : 0;
        }
        return m_Density[(cell.y - bounds.Origin.y) * bounds.Size.x + cell.x - bounds.Origin.x];
    }

    void AddCell(Piece& piece, Vector2Int cell) const {
        Mesh& mesh = piece.Sheet;
        glm::mat3 around; // By column, then row.
        float sum = 0;
        for (int index = 0; index < 9; ++index) {
            sum += around[index / 3][index % 3] = DensityOf(cell + Vector2Int(index / 3 - 1, index % 3 - 1));
        }
        if (sum == 0) {
            return;
        }
        const int detail = sum == 9 ? 1 : EdgeDetail;
        const int first = CountOf(mesh.Vertices);
        const Placing placing = PlacingOf(cell);
        if (detail == EdgeDetail && piece.Billows.empty()) {
            for (int x = 0; x <= detail; ++x) {
                for (int y = 0; y <= detail; ++y) {
                    piece.Billows.push_back(Billow(Vector2(cell) + Vector2(x, y) / static_cast<float>(detail)));
                }
            }
        }
        for (int x = 0; x <= detail; ++x) {
            const Vector3 column = around * SplineWeights(static_cast<float>(x) / static_cast<float>(detail));
            for (int y = 0; y <= detail; ++y) {
                const Vector2 within = Vector2(x, y) / static_cast<float>(detail);
                const float density = glm::dot(SplineWeights(within.y), column);
                const float billow =
                    (detail == EdgeDetail ? piece.Billows[x * (detail + 1) + y] : Billow(Vector2(cell) + within)) *
                    density * (1 - density);
                mesh.Vertices.push_back(VertexAt(placing, within, glm::smoothstep(0.15f, 0.98f, density + billow)));
                if (x > 0 && y > 0) {
                    const std::uint32_t here = first + x * (detail + 1) + y, left = here - (detail + 1);
                    mesh.Indices.insert(mesh.Indices.end(), {left - 1, left, here, left - 1, here, here - 1});
                }
            }
        }
    }

    /// Waves of a few cells, so that no edge of the fog is straight.
    static float Billow(Vector2 point) {
        return (std::sin(point.x * 2.9f + point.y * 0.8f) + std::sin(point.y * 3.3f - point.x * 1.1f)) / 3;
    }

    /// How much the cell before, the cell itself and the cell after count at a point that far through it.
    static Vector3 SplineWeights(float share) {
        const float before = (1 - share) * (1 - share) / 2, after = share * share / 2;
        return {before, 1 - before - after, after};
    }

    /// What every vertex of a cell's piece takes alike.
    struct Placing {
        Vector2 Cell;
        Vector2 CellSize;
        Vector2 InClouds; ///< The cell's place within the repeating picture, in cells.
        float Span = 0;
        Rect Uv;
    };

    Placing PlacingOf(Vector2Int cell) const {
        const float span = static_cast<float>(m_CloudCells);
        return {Vector2(cell), m_Fog->CellSize(), glm::mod(Vector2(cell), span), span, m_Clouds->UvRect()};
    }

    static Vertex VertexAt(const Placing& placing, Vector2 within, float opacity) {
        const Vector2 share = (placing.InClouds + within) / placing.Span;
        const Rect& uv = placing.Uv;
        return {{(placing.Cell + within) * placing.CellSize, 0},
                uv.Min() + uv.Size() * (CloudRim + share * (1 - 2 * CloudRim)),
                Color::White().WithAlpha(opacity)};
    }

    /// The share of the picture along each side that only repeats the opposite side, to keep filtering off its edge.
    static constexpr float CloudRim = 1.0f / 32;

    Ref<Tilemap> m_Fog;
    Ref<Sprite> m_Clouds;
    int m_CloudCells = 8; ///< After which the picture repeats.
    Color m_Color;
    float m_MeltSeconds = 0.45f;

    std::vector<float> m_Density; ///< Of each cell, row by row; empty until its first frame.
    std::vector<int> m_Melting;   ///< The cells, by their place among the densities, that have no tile and some fog.
    std::optional<std::uint64_t> m_TilesSeen; ///< The fog's revision when they were found.
    std::vector<Piece> m_Cells;               ///< Of each cell of the map, row by row; empty until one is seen.
    std::unordered_map<std::uint64_t, Piece> m_Beyond; ///< Of the cells beyond the map that were seen.
    Mesh m_Mesh;
    /// The first and last cell in view that the mesh holds, if it is up to date but for the forgotten pieces.
    std::optional<std::pair<Vector2Int, Vector2Int>> m_SheetCells;
    /// Where each cell's piece lies in the mesh, row by row.
    struct Placed {
        std::uint32_t FirstVertex = 0;
        std::uint32_t Count = 0;
    };
    std::vector<Placed> m_Placed;
    std::vector<Vector2Int> m_Forgotten; ///< Cells whose pieces changed since the mesh was made, some more than once.
};
ENGINE_CLASS(FogVeil, Drawable);

} // namespace Dorevi
