#include "engine/canvas/Image.h"

#include "engine/canvas/GraphicMesh.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

/// `share` gives the part within a unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::Between(whole.Min() + share.Min() * whole.Size(), whole.Min() + share.Max() * whole.Size());
}

Rect FilledShare(FillMode mode, float amount) {
    switch (mode) {
    case FillMode::FromLeft:
        return {0, 0, amount, 1};
    case FillMode::FromRight:
        return {1 - amount, 0, amount, 1};
    case FillMode::FromBottom:
        return {0, 0, 1, amount};
    case FillMode::FromTop:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, 1, 1};
    }
}

/// What the two ends of a sliced bar take of its length. A shorter fill would squash them.
float ShareOfEnds(FillMode mode, const SpriteBorder& border, const Rect& area) {
    const bool upright = mode == FillMode::FromBottom || mode == FillMode::FromTop;
    return upright ? (border.Top + border.Bottom) / area.Height : (border.Left + border.Right) / area.Width;
}

Rect Fitted(const Rect& area, Vector2 proportions) {
    const Vector2 size = proportions * std::min(area.Width / proportions.x, area.Height / proportions.y);
    return Rect::Between(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
}

/// A fan from the middle, in eighths of a turn, so that each triangle has its outer side on one edge.
void AddSector(Mesh& mesh, const Rect& area, const Rect& uv, float turns, bool clockwise) {
    const auto add = [&](Vector2 reach) {
        mesh.Indices.push_back(static_cast<std::uint32_t>(mesh.Vertices.size()));
        mesh.Vertices.push_back({Vector3(area.Center() + reach * area.Size(), 0), uv.Center() + reach * uv.Size()});
    };
    const auto onEdge = [&](float turn) {
        const Vector2 way(std::sin(turn * 2 * Pi) * (clockwise ? 1 : -1), std::cos(turn * 2 * Pi));
        return way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
    };
    for (float from = 0; from < turns; from += 0.125f) {
        add({});
        add(onEdge(from));
        add(onEdge(std::min(from + 0.125f, turns)));
    }
}

} // namespace

void Image::Describe(Class<Image>& type) {
    type.Field("Sprite", &Image::m_Sprite)
        .Field("Sliced", &Image::m_Sliced)
        .Field("BorderScale", &Image::m_BorderScale)
        .Field("KeepAspect", &Image::m_KeepAspect)
        .Field("Fill", &Image::m_Fill)
        .Field("FillAmount", &Image::m_FillAmount)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount);
}
ENGINE_CLASS(Image, Graphic);

void Image::SetSprite(Ref<Sprite> sprite) {
    if (std::exchange(m_Sprite, sprite) != sprite) {
        MarkSizeDirty();
    }
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    if (std::exchange(m_OverrideSprite, sprite) != sprite) {
        MarkMeshDirty();
    }
}

void Image::SetSliced(bool sliced) {
    m_Sliced = sliced;
    MarkSizeDirty();
}

void Image::SetKeepAspect(bool keep) {
    m_KeepAspect = keep;
    MarkMeshDirty();
}

void Image::SetFillMode(FillMode mode) {
    m_Fill = mode;
    MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // A bar for nothing out of nothing is empty.
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(m_FillAmount, amount) != amount) {
        MarkMeshDirty();
    }
}

LayoutWish Image::Measure(int axis) const {
    // What stretches without harm leaves its size to others.
    const bool stretches = !m_Sprite || (m_Sliced && m_Sprite->HasBorder());
    return stretches ? LayoutWish() : LayoutWish{.Preferred = m_Sprite->Size()[axis]};
}

void Image::BuildMesh(GraphicMesh& mesh) {
    Rect area = Area();
    const float amount = m_Fill == FillMode::None ? 1 : Clamp01(m_FillAmount);
    if (area.Width <= 0 || area.Height <= 0 || amount <= 0) {
        return;
    }
    const Sprite* sprite = (m_OverrideSprite ? m_OverrideSprite : m_Sprite).Get();
    const bool radial = m_Fill == FillMode::Clockwise || m_Fill == FillMode::Anticlockwise;
    Rect uv{0, 0, 1, 1};
    if (sprite) {
        mesh.Picture = sprite->GetTexture();
        if (m_Sliced && sprite->HasBorder() && !radial) {
            // Even a little is drawn as a short bar, a thickness longer than its two ends, and not as a dot.
            const bool upright = m_Fill == FillMode::FromBottom || m_Fill == FillMode::FromTop;
            const float thickness = upright ? area.Width / area.Height : area.Height / area.Width;
            const float least = ShareOfEnds(m_Fill, sprite->Border(), area) * m_BorderScale + thickness;
            const float shown = m_Fill == FillMode::None ? amount : std::max(amount, least);
            return mesh.AddSliced(PartOf(area, FilledShare(m_Fill, std::min(shown, 1.0f))), *sprite, m_BorderScale);
        }
        uv = sprite->UvRect();
        area = m_KeepAspect ? Fitted(area, sprite->Size()) : area;
    }
    if (radial) {
        AddSector(mesh, area, uv, amount, m_Fill == FillMode::Clockwise);
    } else {
        const Rect share = FilledShare(m_Fill, amount);
        mesh.AddRect(PartOf(area, share), PartOf(uv, share));
    }
}

} // namespace Engine
