/*
 * Makes sprites over whole textures, and turns a sprite's area into texture coordinates: pixels 64
 * to 128 of a texture 256 wide become 0.25 to 0.5.
 */
#include "engine/render/Sprite.h"

namespace Engine {

ENGINE_CLASS(Sprite, Asset);

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    const SpriteLayout whole{.Area = Rect::Between({}, texture->Size())};
    return std::make_shared<Sprite>(std::move(texture), whole);
}

Rect Sprite::UvRect() const {
    const Vector2 size = m_Texture->Size();
    return Rect::Between(m_Layout.Area.Min() / size, m_Layout.Area.Max() / size);
}

} // namespace Engine
