#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/Tilemap.h"

#include <glm/mat3x3.hpp>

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
        m_Mesh.Clear();
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                AddCell({column, row});
            }
        }
        painter.Draw(m_Mesh, m_Fog->GetTransform()->LocalToWorld(),
                     {.Picture = m_Clouds->GetTexture().Get(), .Tint = m_Color});
    }

private:
    /// Quads along each side of a cell at the fog's edge.
    static constexpr int EdgeDetail = 6;

    void WhenEnabled() override { m_Density.clear(); }

    void AfterEveryFrame() override {
        const CellBounds bounds = m_Fog->Bounds();
        const float melt = m_Density.empty() ? 1 : Time::Delta() / m_MeltSeconds;
        m_Density.resize(bounds.Size.x * bounds.Size.y, 1);
        for (int index = 0; index < CountOf(m_Density); ++index) {
            const Vector2Int cell = bounds.Origin + Vector2Int(index % bounds.Size.x, index / bounds.Size.x);
            if (m_Density[index] > 0 && !m_Fog->HasTile(cell)) {
                m_Density[index] = MoveTowards(m_Density[index], 0, melt);
                Scenes::MarkChanged();
            }
        }
    }

    float DensityOf(Vector2Int cell) const {
        const CellBounds bounds = m_Fog->Bounds();
        if (!bounds.Contains(cell) || m_Density.empty()) {
            return !bounds.Contains(cell) || m_Fog->HasTile(cell) ? 1 : 0;
        }
        return m_Density[(cell.y - bounds.Origin.y) * bounds.Size.x + cell.x - bounds.Origin.x];
    }

    void AddCell(Vector2Int cell) {
        glm::mat3 around; // By column, then row.
        float sum = 0;
        for (int index = 0; index < 9; ++index) {
            sum += around[index / 3][index % 3] = DensityOf(cell + Vector2Int(index / 3 - 1, index % 3 - 1));
        }
        if (sum == 0) {
            return;
        }
        const int detail = sum == 9 ? 1 : EdgeDetail;
        const int first = CountOf(m_Mesh.Vertices);
        for (int x = 0; x <= detail; ++x) {
            const Vector3 column = around * SplineWeights(static_cast<float>(x) / static_cast<float>(detail));
            for (int y = 0; y <= detail; ++y) {
                const Vector2 within = Vector2(x, y) / static_cast<float>(detail);
                const float density = glm::dot(SplineWeights(within.y), column);
                const float billow = Billow(Vector2(cell) + within) * density * (1 - density);
                m_Mesh.Vertices.push_back(VertexAt(cell, within, glm::smoothstep(0.15f, 0.98f, density + billow)));
                if (x > 0 && y > 0) {
                    const std::uint32_t here = first + x * (detail + 1) + y, left = here - (detail + 1);
                    m_Mesh.Indices.insert(m_Mesh.Indices.end(), {left - 1, left, here, left - 1, here, here - 1});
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

    Vertex VertexAt(Vector2Int cell, Vector2 within, float opacity) const {
        const float span = static_cast<float>(m_CloudCells);
        const Vector2 share = (glm::mod(Vector2(cell), span) + within) / span;
        const Rect uv = m_Clouds->UvRect();
        return {{(Vector2(cell) + within) * m_Fog->CellSize(), 0},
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
    Mesh m_Mesh;
};
ENGINE_CLASS(FogVeil, Drawable);

} // namespace Dorevi
