#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Class<SpriteRenderer>& type);

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flipped);
    bool FlipY() const { return m_FlipY; }
    /// In units: the sprite's own, unless one was set, to which it is then stretched between its borders.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    /// The upright box around it in the world.
    Rect Bounds() const;

    /// Empty for the default.
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);
    /// Its material, after replacing a shared one by a copy that lives as long as this renderer.
    Ref<Material> OwnMaterial();

    void Draw(Painter& painter) override;
    void WhenSettingsChanged() override;

private:
    Rect LocalRect() const;

    Ref<Sprite> m_Sprite;
    Color m_Color;
    bool m_FlipX = false;
    bool m_FlipY = false;
    bool m_Additive = false;
    std::optional<Vector2> m_Size;
    Ref<Material> m_Material;
    std::shared_ptr<Material> m_OwnMaterial;
    Mesh m_Mesh; ///< Empty while it is out of date.
};

} // namespace Engine
