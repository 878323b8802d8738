/*
 * Turns a list of points into a flat ribbon, one quad for each stretch between neighbours. The
 * setters only store values and mark the scenes as changed; the mesh is built anew at each draw.
 * There each point gets a left and a right vertex, pushed apart along the direction that EdgeAt
 * finds from the stretches on both sides of it.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// A sharp corner may be at most twice as wide as the line.
constexpr float s_LeastCornerCosine = 0.5f;

/// To the left of the way, one unit long; zero where there is no way.
Vector2 SideOf(Vector2 way) {
    const float length = glm::length(way);
    return length > 0 ? Vector2(-way.y, way.x) / length : Vector2();
}

/// From a point to the left edge of a line two units wide.
Vector2 EdgeAt(const std::vector<Vector3>& points, std::size_t index) {
    // An end point lacks a neighbour and a repeated point has a stretch of no length. That side is
    // then zero, and the other stretch alone sets the edge.
    const Vector2 before = index > 0 ? SideOf(points[index] - points[index - 1]) : Vector2();
    const Vector2 after = index + 1 < points.size() ? SideOf(points[index + 1] - points[index]) : Vector2();
    const float length = glm::length(before + after);
    // The sides of a way straight back, as (1, 0) and then (-1, 0), cancel out, and their sum has
    // no direction to divide by.
    if (length == 0) {
        return before;
    }
    const Vector2 between = (before + after) / length;
    // Dividing by the cosine of half the turn keeps the width even along both stretches: a right
    // angle has 0.71 and reaches 1.41 out. Turns beyond 120 degrees stop at 2.
    return between / std::max({glm::dot(between, before), glm::dot(between, after), s_LeastCornerCosine});
}

} // namespace

void LineRenderer::Describe(Class<LineRenderer>& type) {
    type.Field("Points", &LineRenderer::m_Points)
        .Field("WorldSpace", &LineRenderer::m_WorldSpace)
        .Field("StartWidth", &LineRenderer::m_StartWidth)
        .Field("EndWidth", &LineRenderer::m_EndWidth)
        .Field("StartColor", &LineRenderer::m_StartColor)
        .Field("EndColor", &LineRenderer::m_EndColor)
        .Field("Sprite", &LineRenderer::m_Sprite)
        .Field("Material", &LineRenderer::m_Material)
        .Field("Additive", &LineRenderer::m_Additive);
}
ENGINE_CLASS(LineRenderer, Drawable);

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    m_Points = std::move(points);
    Scenes::MarkChanged();
}

void LineRenderer::SetWorldSpace(bool worldSpace) {
    m_WorldSpace = worldSpace;
    Scenes::MarkChanged();
}

void LineRenderer::SetWidth(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
    Scenes::MarkChanged();
}

void LineRenderer::SetMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    Scenes::MarkChanged();
}

void LineRenderer::Draw(Painter& painter) {
    const Rect uv = m_Sprite ? m_Sprite->UvRect() : Rect{0, 0, 1, 1};
    // Points in the world skip the object's matrix, so its scale must reach the widths here.
    const float scale = m_WorldSpace ? std::abs(GetTransform()->WorldScale().y) : 1;
    const auto edges = [&](std::size_t index) {
        // Shares go by index, not by distance: the middle one of three points is at 0.5 wherever
        // it lies. The loop below needs two points, so the divisor is at least 1.
        const float share = static_cast<float>(index) / static_cast<float>(m_Points.size() - 1);
        const Vector3 side(EdgeAt(m_Points, index) * (Lerp(m_StartWidth, m_EndWidth, share) * scale / 2), 0);
        const Color color = Lerp(m_StartColor, m_EndColor, share);
        const float u = uv.X + uv.Width * share;
        return std::pair(Vertex{m_Points[index] + side, {u, uv.Max().y}, color},
                         Vertex{m_Points[index] - side, {u, uv.Y}, color});
    };

    m_Mesh.Clear();
    for (std::size_t index = 1; index < m_Points.size(); ++index) {
        // Both quads at an inner point work out the same two vertices for it, so they meet without
        // a gap.
        const auto [fromLeft, fromRight] = edges(index - 1);
        const auto [toLeft, toRight] = edges(index);
        m_Mesh.AddQuad(fromRight, fromLeft, toLeft, toRight);
    }
    painter.Draw(m_Mesh, m_WorldSpace ? Matrix(1) : GetTransform()->LocalToWorld(),
                 {m_Sprite ? m_Sprite->DrawnTexture() : nullptr, m_Material.Get(), {}, m_Additive});
}

} // namespace Engine
