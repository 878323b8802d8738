/*
 * Keeps a graphic's triangles together with the rectangle they were built for, and builds them
 * again in `GetMesh` when the rectangle differs or the kept one was cleared. Setters only clear
 * it, so several changes between two drawings cost one build. Changes that bear on size also mark
 * the object for layout.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicMesh.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

/// Lets go of the room beyond a quarter more than it holds. A mesh built again at the same size keeps its room.
template <class T>
void FitToSize(std::vector<T>& items) {
    // At 100 items, room for 125 stays and room for 126 is given back.
    if (items.capacity() - items.size() > items.size() / 4) {
        items.shrink_to_fit();
    }
}

} // namespace

void Graphic::Describe(Class<Graphic>& type) {
    type.Field("Color", &Graphic::m_Color)
        .Field("Material", &Graphic::m_Material)
        .Field("CatchesPointer", &Graphic::m_CatchesPointer)
        .Field("HitShape", &Graphic::m_HitShape)
        .Field("TouchMargin", &Graphic::m_TouchMargin)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha);
}
ENGINE_CLASS(Graphic, Component);

Graphic::Graphic(bool catchesPointer) : m_CatchesPointer(catchesPointer) {}
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    if (color == m_Color) {
        return;
    }
    // Alpha alone leaves the mesh as it is, since `MeshTint` brings it in at drawing, so fades
    // cost no rebuild.
    if (ColorsMesh() && color.WithAlpha(1) != m_Color.WithAlpha(1)) {
        m_MeshArea.reset();
    }
    m_Color = color;
    Scenes::MarkChanged();
}

void Graphic::SetMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    Scenes::MarkChanged();
}

Ref<Material> Graphic::OwnMaterial() {
    // Once another material has been set, the old copy no longer counts and the new one is copied.
    if (!m_OwnMaterial || m_Material != m_OwnMaterial) {
        m_OwnMaterial = m_Material ? Clone(*m_Material) : Material::Create(nullptr);
        SetMaterial(m_OwnMaterial);
    }
    return m_Material;
}

bool Graphic::HitAreaContains(Vector2 localPoint) const {
    const Rect area = m_TouchMargin.Grow(Area());
    if (!area.Contains(localPoint)) {
        return false;
    }
    const Vector2 reach = glm::abs(localPoint - area.Center()) / (area.Size() / 2.0f);
    switch (m_HitShape) {
    case HitShape::Ellipse:
        return glm::length(reach) <= 1;
    case HitShape::Hexagon:
        // `reach` is 1 at the edges. The bound falls from 1 in the middle to a half at the sides:
        // at x = 0.5, y = 0.7 is in and 0.8 is out.
        return reach.y <= 1 - reach.x / 2;
    default:
        return true;
    }
}

const GraphicMesh& Graphic::GetMesh() {
    const Rect area = Area();
    if (m_MeshArea == area) {
        return *m_Mesh;
    }
    if (!m_Mesh) {
        m_Mesh = std::make_unique<GraphicMesh>();
    }
    // Set before the build, so that a build which marks the mesh dirty leads to another at the
    // next call.
    m_MeshArea = area;
    m_Mesh->Clear();
    m_Mesh->Picture = nullptr;
    m_Mesh->Ramp = nullptr;
    Catching("a graphic's mesh", [this] { BuildMesh(*m_Mesh); });
    // The interface keeps thousands of these, most built once, and growth by doubling leaves up to half of each unused.
    FitToSize(m_Mesh->Vertices);
    FitToSize(m_Mesh->Indices);

    // Starting from the centre gives an empty mesh bounds of no size there.
    Vector2 min = area.Center(), max = min;
    for (const Vertex& vertex : m_Mesh->Vertices) {
        min = glm::min(min, Vector2(vertex.Position));
        max = glm::max(max, Vector2(vertex.Position));
    }
    m_Mesh->Bounds = Rect::Between(min, max);
    return *m_Mesh;
}

void Graphic::WhenSettingsChanged() {
    MarkSizeDirty();
}

void Graphic::CheckContent(std::vector<std::string>& problems) const {
    if (!GetRect()) {
        problems.push_back("it needs a rectangle: give its object a `rect`");
    }
    if (GetComponent<Graphic>() != this) {
        problems.push_back("an object shows one graphic only: move this one to a child");
    }
}

void Graphic::MarkMeshDirty() {
    m_MeshArea.reset();
    Scenes::MarkChanged();
}

void Graphic::MarkSizeDirty() {
    MarkMeshDirty();
    // Others are marked by `WhenEnabled` when their turn comes.
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(*GetSceneObject());
    }
}

Rect Graphic::Area() const {
    if (!m_Rect) {
        m_Rect = GetRect();
    }
    return m_Rect ? m_Rect->LocalRect() : Rect();
}

void Graphic::WhenEnabled() {
    Layout::MarkDirty(*GetSceneObject());
}

void Graphic::WhenDisabled() {
    Layout::MarkDirty(*GetSceneObject());
    // Hidden screens and popups hold the largest part of the interface; their triangles are made again when they show.
    m_Mesh.reset();
    // Both go together, as `GetMesh` takes a matching area as proof of a mesh.
    m_MeshArea.reset();
}

// The mesh needs no mark, as `GetMesh` notices the new area itself.
void Graphic::WhenRectResized() {
    Layout::MarkDirty(*GetSceneObject());
}

} // namespace Engine
