#include "engine/tilemap/KeptTilemaps.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawnPicture.h"
#include "engine/render/Kept.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/Tilemap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace Engine {

using Kept::Mixed;
using Kept::Wrapped;

namespace {

/// Sees what a painter sees, and draws nothing: for letting layers forget what is out of view.
class Looking final : public PaintsNothing {
public:
    explicit Looking(const Painter& painter) : m_Painter(painter) {}

    bool IsInView(const Rect& area, const Matrix& toWorld) const override { return m_Painter.IsInView(area, toWorld); }
    std::optional<Rect> TargetPixels() const override { return m_Painter.TargetPixels(); }
    bool DrawsWindow() const override { return m_Painter.DrawsWindow(); }
    bool DrawsKeptView() const override { return m_Painter.DrawsKeptView(); }

private:
    const Painter& m_Painter;
};

} // namespace

void KeptTilemaps::Describe(Class<KeptTilemaps>& type) {
    type.Field("Layers", &KeptTilemaps::m_Layers);
}
ENGINE_CLASS(KeptTilemaps, Drawable);

void KeptTilemaps::WhenDisabled() {
    m_Picture.reset();
    m_Held.reset();
}

void KeptTilemaps::Draw(Painter& painter) {
    const Ref<Camera> camera = Camera::Showing(*GetSceneObject());
    const std::optional<Rect> target = painter.TargetPixels();
    const Matrix worldToClip = camera ? camera->WorldToClip() : Matrix(1);
    // A pixel of the target is scale × the world point + offset, for an upright camera without perspective.
    const bool isUpright = worldToClip[0][1] == 0 && worldToClip[1][0] == 0 && worldToClip[0][3] == 0 &&
                           worldToClip[1][3] == 0 && worldToClip[3][3] == 1;
    // A camera's kept picture of its whole view takes in only the bands that come into view, and the layers in them.
    if (!painter.DrawsWindow() || !target || !isUpright || camera->Background().a < 1 || painter.DrawsKeptView()) {
        for (const Ref<Tilemap>& layer : m_Layers) {
            if (layer && layer->IsActiveAndEnabled()) {
                layer->Draw(painter);
            }
        }
        return;
    }
    const Vector2 scale = Vector2(worldToClip[0][0], worldToClip[1][1]) * target->Size() / 2.0f;
    const Vector2 offset = target->Min() + (Vector2(worldToClip[3]) + 1.0f) * target->Size() / 2.0f;
    const Vector2 snapped = glm::round(offset);
    const Matrix shift = glm::translate(Matrix(1), Vector3((snapped - offset) / scale, 0));
    const Color background = camera->Background();

    const glm::ivec2 size = glm::round(target->Size());
    if (!m_Picture || m_Picture->Size() != size) {
        m_Picture = std::make_unique<DrawnPicture>(size);
        m_Held.reset();
    }
    // What was queued for a frame that was never drawn points at what that frame drew with: it is drawn anew.
    if (m_Picture->HasQueued()) {
        static_cast<void>(m_Picture->TakeQueued());
        m_Held.reset();
    }
    if (const std::uint64_t fingerprint = Fingerprint(scale, background);
        std::exchange(m_Fingerprint, fingerprint) != fingerprint || !m_Picture->IsKept()) {
        m_Held.reset();
    }
    // The screen's pixel x shows the world's pixel x - snapped.
    PixelBox shown;
    shown.Min = glm::ivec2(glm::round(target->Min())) - glm::ivec2(snapped);
    shown.Max = shown.Min + size;
    if (!m_Held || !m_Held->Overlaps(shown)) {
        Queue(shown, scale, background);
    } else {
        // What came into view: a band along each side that moved in.
        const PixelBox& held = *m_Held;
        const PixelBox kept = held.Within(shown);
        const std::array<PixelBox, 4> bands{PixelBox{shown.Min, {kept.Min.x, shown.Max.y}},
                                            PixelBox{{kept.Max.x, shown.Min.y}, shown.Max},
                                            PixelBox{{kept.Min.x, shown.Min.y}, {kept.Max.x, kept.Min.y}},
                                            PixelBox{{kept.Min.x, kept.Max.y}, {kept.Max.x, shown.Max.y}}};
        for (const PixelBox& band : bands) {
            if (!band.IsEmpty()) {
                Queue(band, scale, background);
            }
        }
    }
    m_Held = shown;

    // The layers let go of what they built for cells out of view, as when they draw themselves.
    Looking looking(painter);
    for (const Ref<Tilemap>& layer : m_Layers) {
        if (layer && layer->IsActiveAndEnabled()) {
            layer->DrawTiles(looking, shift * layer->GetTransform()->LocalToWorld(), true);
        }
    }

    // One quad over the view, each of its pixels on one of the picture's.
    Mesh quad;
    const Vector2 pictureSize(size);
    quad.AddRect(Rect::Between(Vector2(-1), Vector2(1)),
                 Rect::Between(Vector2(shown.Min) / pictureSize, Vector2(shown.Max) / pictureSize));
    painter.Draw(quad, glm::inverse(worldToClip), {.Picture = &m_Picture->GetTexture()});
}

void KeptTilemaps::Queue(const PixelBox& world, Vector2 scale, Color background) {
    const glm::ivec2 size = m_Picture->Size();
    for (const auto& [firstColumn, pictureColumn, columns] : Wrapped(world.Min.x, world.Max.x, size.x)) {
        for (const auto& [firstRow, pictureRow, rows] : Wrapped(world.Min.y, world.Max.y, size.y)) {
            // The world's pixels from (firstColumn, firstRow) fill the clip space of this part.
            const Vector2 first(firstColumn, firstRow), across(columns, rows);
            Matrix toClip(0);
            toClip[0][0] = 2 * scale.x / across.x;
            toClip[1][1] = 2 * scale.y / across.y;
            toClip[3] = Vector4(-2.0f * first / across - 1.0f, 0, 1);
            m_Batcher.Begin(toClip, std::nullopt, Rect::Between({}, across));
            for (const Ref<Tilemap>& layer : m_Layers) {
                if (layer && layer->IsActiveAndEnabled()) {
                    layer->DrawTiles(m_Batcher, layer->GetTransform()->LocalToWorld(), false);
                }
            }
            m_Batcher.End();
            // A band that came into view is a sliver, a few pixels across: each call of its own would cost more than
            // the slots that drawing it in fewer calls adds to its few pixels. A whole picture keeps its cheap calls.
            if (static_cast<std::int64_t>(columns) * rows * 8 < static_cast<std::int64_t>(size.x) * size.y) {
                for (std::size_t first = 0; first + 1 < m_Batcher.Result().Batches.size();) {
                    if (m_Batcher.Joined(first)) {
                        m_Batcher.Join(first);
                    } else {
                        ++first;
                    }
                }
            }
            const glm::ivec2 at(pictureColumn, pictureRow);
            m_Picture->Queue(m_Batcher.Result(), PixelBox{at, at + glm::ivec2(columns, rows)}, background);
        }
    }
}

std::uint64_t KeptTilemaps::Fingerprint(Vector2 scale, Color background) const {
    std::uint64_t print = Mixed(0xcbf29ce484222325, scale);
    print = Mixed(print, background);
    for (const Ref<Tilemap>& layer : m_Layers) {
        const bool isShown = layer && layer->IsActiveAndEnabled();
        print = Mixed(print, isShown);
        if (isShown) {
            print = Mixed(print, layer.Get());
            print = Mixed(print, layer->Revision());
            print = Mixed(print, layer->GetColor());
            print = Mixed(print, layer->GetTransform()->LocalToWorld());
        }
    }
    return print;
}

} // namespace Engine
