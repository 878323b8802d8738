#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "map/interaction/Interaction.h"
#include "map/world/FogOfWarMapService.h"

using namespace Engine;

namespace Dorevi {

/// Shows a highlight while its object is walked to. A ping shows it for a second, and shakes its parent.
class SpriteRendererFocus final : public Component, public virtual IFocusable, public virtual IPingable {
public:
    static void Describe(Class<SpriteRendererFocus>& type) { type.Required("Sprite", &SpriteRendererFocus::m_Sprite); }

    void SetFocus(bool focused) override {
        Tweens::Kill(this);
        m_Sprite->SetObjectActive(focused);
    }

    void Ping() override {
        SetFocus(true);
        const Ref<Transform>& parent = GetTransform()->Parent();
        Tweens::Kill(parent);
        parent->SetLocalAngles({});
        Tweens::ShakeRotation(parent, 0.8f, {0, 0, 20});
        Tweens::DelayedCall(this, 1, [this] { m_Sprite->SetObjectActive(false); });
    }

private:
    Ref<SpriteRenderer> m_Sprite;
};
ENGINE_CLASS(SpriteRendererFocus, Component);

/// Keeps a box around its object free of fog from the start.
class ColliderTilemapReveal final : public Component, public virtual ITilemapRevealTarget {
public:
    static void Describe(Class<ColliderTilemapReveal>& type) {
        type.Required("RevealBox", &ColliderTilemapReveal::m_RevealBox);
    }

    void Reveal(Tilemap& fog) const override {
        const Vector2 corner = Vector2(GetTransform()->Position()) - m_RevealBox / 2.0f;
        const Vector2Int count = glm::ceil(m_RevealBox / fog.CellSize());
        for (int column = 0; column < count.x; ++column) {
            for (int row = 0; row < count.y; ++row) {
                fog.SetTile(fog.WorldToCell({corner + Vector2(column, row) * fog.CellSize(), 0}), {});
            }
        }
    }

private:
    Vector2 m_RevealBox; ///< In units.
};
ENGINE_CLASS(ColliderTilemapReveal, Component);

} // namespace Dorevi
