#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/batching/Batcher.h"
#include "engine/render/batching/Damage.h"

namespace Engine {

class DrawnPicture;
class Tilemap;

/// Draws its layers, tilemaps below its object that stay as they are while the camera moves, over the camera's
/// background, from a picture of them that the graphics card keeps. In a frame of the window in which the camera
/// moved, only what came into view is drawn into the picture, and the screen takes each pixel from it once, where
/// each layer would cover it again. The picture is as large as the view.
///
/// In the window, the picture lies on whole pixels of the screen, so that its pixels meet the screen's: where the
/// camera stands between two pixels, the layers show up to half a pixel from where a capture, which draws them
/// straight, shows them.
class KeptTilemaps final : public Drawable {
public:
    static void Describe(Class<KeptTilemaps>& type);

    void Draw(Painter& painter) override;
    bool DrawsDescendants() const override { return true; }

private:
    void WhenDisabled() override;
    /// Of all that decides the picture but where the camera stands.
    std::uint64_t Fingerprint(Vector2 scale, Color background) const;
    /// Draws into the picture what lies in those pixels of the world, with the world's pixel (0, 0) at its own.
    void Queue(const PixelBox& world, Vector2 scale, Color background);

    std::vector<Ref<Tilemap>> m_Layers; ///< From back to front.

    std::unique_ptr<DrawnPicture> m_Picture;
    /// The pixels of the world, counted from its origin, that the picture holds. Pixel p lies at p modulo its size.
    std::optional<PixelBox> m_Held;
    std::uint64_t m_Fingerprint = 0;
    Batcher m_Batcher;
};

} // namespace Engine
