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

/// Cuts what a sliced sprite added from `first` on to `kept`, each picture point moving with its corner, so that a
/// bar's end keeps its round where the cut leaves it and the rest ends straight.
void CutSliced(Mesh& mesh, std::size_t first, const Rect& kept) {
    for (int axis = 0; axis < 2; ++axis) {
        // The sliced grid has four lines an axis; the vertices of one line share their place and picture point.
        const auto line = [&](int index) -> Vertex& { return mesh.Vertices[first + (axis == 0 ? index : index * 4)]; };
        const auto pictureAt = [&](float place) {
            for (int index = 1; index < 4; ++index) {
                const float from = line(index - 1).Position[axis], to = line(index).Position[axis];
                if (place <= to || index == 3) {
                    const float share = to > from ? (place - from) / (to - from) : 0;
                    return LerpUnclamped(line(index - 1).Uv[axis], line(index).Uv[axis], Clamp01(share));
                }
            }
            return line(3).Uv[axis];
        };
        const float low = kept.Min()[axis], high = kept.Max()[axis];
        const float lowPicture = pictureAt(low), highPicture = pictureAt(high);
        for (std::size_t index = first; index < mesh.Vertices.size(); ++index) {
            Vertex& vertex = mesh.Vertices[index];
            if (vertex.Position[axis] < low) {
                vertex.Position[axis] = low;
                vertex.Uv[axis] = lowPicture;
            } else if (vertex.Position[axis] > high) {
                vertex.Position[axis] = high;
                vertex.Uv[axis] = highPicture;
            }
        }
    }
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
        mesh.Ramp = sprite->Ramp();
        if (m_Sliced && sprite->HasBorder() && !radial) {
            // A bar too short for its two ends is drawn as long as they are and cut at its share, so that a little
            // shows as little, with a round start, and neither as a squashed dot nor as a third.
            const float least = ShareOfEnds(m_Fill, sprite->Border(), area) * m_BorderScale;
            const float drawn = m_Fill == FillMode::None ? amount : std::min(std::max(amount, least), 1.0f);
            const std::size_t first = mesh.Vertices.size();
            mesh.AddSliced(PartOf(area, FilledShare(m_Fill, drawn)), *sprite, m_BorderScale);
            if (drawn > amount) {
                CutSliced(mesh, first, PartOf(area, FilledShare(m_Fill, amount)));
            }
            return;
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
