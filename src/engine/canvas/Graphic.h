#pragma once

#include "engine/canvas/Insets.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Canvas;
class Material;
struct GraphicMesh;

/// The part of a graphic's rectangle that catches the pointer. The hexagon stands on a corner.
enum class HitShape { Rectangle, Ellipse, Hexagon };
ENGINE_ENUM(HitShape, Rectangle, Ellipse, Hexagon);

/// Something that a canvas draws in a rectangle, and that the pointer can hit. An object has at most one.
class Graphic : public Component {
public:
    static void Describe(Class<Graphic>& type);
    ~Graphic() override;

    /// Multiplies its picture.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    /// What it is drawn with; empty for the plain way.
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);
    /// Its material as a copy of its own, made on first use, whose properties can change without touching others'.
    Ref<Material> OwnMaterial();

    /// Whether it takes the pointer, and so keeps it from what lies beneath. It does so however transparent it is.
    bool CatchesPointer() const { return m_CatchesPointer; }
    void SetCatchesPointer(bool catches) { m_CatchesPointer = catches; }
    HitShape GetHitShape() const { return m_HitShape; }
    /// Whether a point in its object's space is within its hit shape, with the touch margin.
    bool HitAreaContains(Vector2 localPoint) const;

    /// Its triangles in its object's space. They are rebuilt only after a change.
    const GraphicMesh& GetMesh();
    /// What the mesh is multiplied by when it is drawn.
    Color MeshTint() const { return ColorsMesh() ? Color::White().WithAlpha(m_Color.a) : m_Color; }

    void WhenSettingsChanged() override;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    explicit Graphic(bool catchesPointer);

    /// Fills the empty mesh.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    /// Whether `BuildMesh` applies the colour itself, all but its alpha.
    virtual bool ColorsMesh() const { return false; }
    void MarkMeshDirty();
    /// For a change that also alters the room that it asks for.
    void MarkSizeDirty();
    /// Its rectangle in its own space; empty if its object has none.
    Rect Area() const;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenRectResized() override;

private:
    Color m_Color;
    Ref<Material> m_Material;
    bool m_CatchesPointer;
    HitShape m_HitShape = HitShape::Rectangle;
    Insets m_TouchMargin;

    std::shared_ptr<Material> m_OwnMaterial;
    mutable Ref<RectTransform> m_Rect; ///< Kept, as it is read in every frame.
    std::unique_ptr<GraphicMesh> m_Mesh;
    std::optional<Rect> m_MeshArea; ///< For which the mesh was built; none while it is out of date.
};

} // namespace Engine
