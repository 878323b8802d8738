#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// Whether the point lies within the closed outline.
bool PolygonContains(std::span<const Vector2> outline, Vector2 point);

/// A flat shape in the world that the pointer can press, as seen by `Camera::Showing`. The `IColliderHandler`s of its
/// object hear of that. It does not block the interface, nor the interface it.
class Collider : public Component {
public:
    static void Describe(Class<Collider>& type);

    /// The live collider at that point of the world with the least z; among equals, the one enabled last.
    static Ref<Collider> At(Vector2 worldPoint);
    /// The same for a point of the screen.
    static Ref<Collider> AtScreenPoint(Vector2 screenPoint);

    /// From its object's origin to the shape's.
    Vector2 Offset() const { return m_Offset; }
    bool Contains(Vector2 worldPoint) const;

protected:
    virtual bool ShapeContains(Vector2 point) const = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vector2 m_Offset;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Class<BoxCollider>& type);

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

private:
    bool ShapeContains(Vector2 point) const override;

    Vector2 m_Size{1};
};

class CircleCollider final : public Collider {
public:
    static void Describe(Class<CircleCollider>& type);

    float Radius() const { return m_Radius; }

private:
    bool ShapeContains(Vector2 point) const override { return glm::length(point) <= m_Radius; }

    float m_Radius = 0.5f;
};

class PolygonCollider final : public Collider {
public:
    static void Describe(Class<PolygonCollider>& type);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }

private:
    bool ShapeContains(Vector2 point) const override { return PolygonContains(m_Points, point); }

    std::vector<Vector2> m_Points;
};

} // namespace Engine
