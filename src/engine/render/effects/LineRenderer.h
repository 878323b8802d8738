#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Material;
class Sprite;

/// A ribbon through a list of points, flat in x and y. A sprite is stretched along it.
class LineRenderer final : public Drawable {
public:
    static void Describe(Class<LineRenderer>& type);

    const std::vector<Vector3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector3> points);
    /// Whether the points are in the world, not in its own space. Widths are always in its own units.
    void SetWorldSpace(bool worldSpace);
    void SetWidth(float start, float end);
    void SetMaterial(Ref<Material> material);

    void Draw(Painter& painter) override;

private:
    std::vector<Vector3> m_Points;
    bool m_WorldSpace = false;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor;
    Color m_EndColor;
    Ref<Sprite> m_Sprite;
    Ref<Material> m_Material;
    bool m_Additive = false;
    Mesh m_Mesh;
};

} // namespace Engine
