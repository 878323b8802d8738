/*
 * Shows a sprite through a mesh that is kept between draws. Setters that alter its shape go
 * through `WhenSettingsChanged`, which empties the mesh, and `Draw` builds it again when it next
 * finds the sprite in view. Colour and material are handed over with each draw instead, so their
 * setters keep the mesh and only mark the scenes as changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

void SpriteRenderer::Describe(Class<SpriteRenderer>& type) {
    type.Field("Sprite", &SpriteRenderer::m_Sprite)
        .Field("Color", &SpriteRenderer::m_Color)
        .Field("FlipX", &SpriteRenderer::m_FlipX)
        .Field("FlipY", &SpriteRenderer::m_FlipY)
        .Field("Additive", &SpriteRenderer::m_Additive)
        .Field("Size", &SpriteRenderer::m_Size)
        .Field("Material", &SpriteRenderer::m_Material)
        .Method("SetSprite", &SpriteRenderer::SetSprite)
        .Method("SetColor", &SpriteRenderer::SetColor);
}
ENGINE_CLASS(SpriteRenderer, Drawable);

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    // `std::exchange` gives the old sprite, so setting the same one again costs no new mesh.
    if (std::exchange(m_Sprite, sprite) != sprite) {
        WhenSettingsChanged();
    }
}

void SpriteRenderer::SetColor(Color color) {
    if (std::exchange(m_Color, color) != color) {
        Scenes::MarkChanged();
    }
}

void SpriteRenderer::SetFlipX(bool flipped) {
    if (std::exchange(m_FlipX, flipped) != flipped) {
        WhenSettingsChanged();
    }
}

Vector2 SpriteRenderer::Size() const {
    // A set size wins even without a sprite. Otherwise a sprite of 200x100 reference pixels is 2x1
    // units.
    return m_Size.value_or(m_Sprite ? m_Sprite->Size() / PixelsPerUnit : Vector2());
}

void SpriteRenderer::SetSize(Vector2 size) {
    m_Size = size;
    WhenSettingsChanged();
}

// A flip negates the size and with it the corner, which mirrors the sprite about its pivot. With a
// width of 2 and a pivot at 0.25, x runs from -0.5 to 1.5, and flipped from 0.5 to -1.5.
Rect SpriteRenderer::LocalRect() const {
    const Vector2 size = Size() * Vector2(m_FlipX ? -1 : 1, m_FlipY ? -1 : 1);
    const Vector2 corner = -size * (m_Sprite ? m_Sprite->Pivot() : Vector2(0.5f));
    return Rect::Between(corner, corner + size);
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalRect();
    Vector2 min(INFINITY), max(-INFINITY);
    // All four corners are needed, as under a rotation any of them can be the outermost.
    for (const Vector2& share : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 corner = GetTransform()->ToWorld({local.Min() + local.Size() * share, 0});
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

void SpriteRenderer::SetMaterial(Ref<Material> material) {
    if (std::exchange(m_Material, material) != material) {
        Scenes::MarkChanged();
    }
}

Ref<Material> SpriteRenderer::OwnMaterial() {
    // Copies again if another material was set since the last copy; otherwise repeated calls give
    // the same one, with the changes made to it.
    if (!m_OwnMaterial || m_Material != m_OwnMaterial) {
        m_OwnMaterial = m_Material ? Clone(*m_Material) : Material::Create(nullptr);
        SetMaterial(m_OwnMaterial);
    }
    return m_Material;
}

void SpriteRenderer::Draw(Painter& painter) {
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Rect area = LocalRect();
    if (!m_Sprite || !painter.IsInView(area, toWorld)) {
        return;
    }
    if (m_Mesh.IsEmpty()) {
        // Only a set size can stretch the sprite, so without one a plain rectangle does. The
        // border is in reference pixels and the area in units, hence the factor: 30 pixels make
        // 0.3 units.
        if (m_Size && m_Sprite->HasBorder()) {
            m_Mesh.AddSliced(area, *m_Sprite, 1 / PixelsPerUnit);
        } else {
            m_Mesh.AddRect(area, m_Sprite->UvRect());
        }
    }
    painter.Draw(m_Mesh, toWorld,
                 {.Picture = m_Sprite->DrawnTexture(),
                  .Look = m_Material.Get(),
                  .Tint = m_Color,
                  .Additive = m_Additive,
                  .Ramp = m_Sprite->Ramp().get()});
}

// The mesh has the sprite's texture coordinates, flips and size built in. A change to any of them
// must pass through here, or `Draw` would go on using the old shape.
void SpriteRenderer::WhenSettingsChanged() {
    m_Mesh.Clear();
    Drawable::WhenSettingsChanged();
}

} // namespace Engine
