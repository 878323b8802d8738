/*
 * Pairs each kept picture with a texture of its own and queues the draw lists meant for it. A
 * table keyed by the texture's address leads from a texture back to its picture.
 */
#include "engine/render/DrawnPicture.h"

#include "engine/render/Texture.h"

#include <unordered_map>

namespace Engine {

namespace {

/// Drawn on the main thread only.
std::unordered_map<const Texture*, DrawnPicture*>& Pictures() {
    static std::unordered_map<const Texture*, DrawnPicture*> s_Pictures;
    return s_Pictures;
}

} // namespace

DrawnPicture::DrawnPicture(Vector2Int size) : m_Texture(Texture::Create({1, 1})), m_Size(size) {
    m_Texture->SetRepeats(true);
    Pictures()[m_Texture.get()] = this;
}

DrawnPicture::~DrawnPicture() {
    // The texture still lives here, so its entry goes before another texture can take the same
    // address.
    Pictures().erase(m_Texture.get());
}

void DrawnPicture::Queue(DrawList list, PixelBox box, Color background) {
    m_IsOpaque &= background.a > 0;
    m_Queued.push_back({std::move(list), box, background});
    m_Texture->MarkRedrawn();
}

DrawnPicture* DrawnPicture::Of(const Texture& texture) {
    const auto found = Pictures().find(&texture);
    return found == Pictures().end() ? nullptr : found->second;
}

} // namespace Engine
