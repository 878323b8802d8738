#include "engine/render/batching/Damage.h"

#include "engine/render/batching/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {

PixelBox PixelBox::Around(const Rect& area) {
    return {glm::ivec2(glm::floor(area.Min())), glm::ivec2(glm::ceil(area.Max()))};
}

bool PixelBox::Overlaps(const PixelBox& other) const {
    return !Within(other).IsEmpty();
}

bool PixelBox::Holds(const PixelBox& other) const {
    return other.IsEmpty() ||
           (glm::all(glm::lessThanEqual(Min, other.Min)) && glm::all(glm::lessThanEqual(other.Max, Max)));
}

PixelBox PixelBox::With(const PixelBox& other) const {
    if (IsEmpty()) {
        return other;
    }
    return other.IsEmpty() ? *this : PixelBox{glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

PixelBox PixelBox::Around(const std::vector<PixelBox>& boxes) {
    PixelBox around;
    for (const PixelBox& box : boxes) {
        around = around.With(box);
    }
    return around;
}

namespace {

/// The parts of `box` that lie outside `hole`: a band below and one above, across the whole box, and the two sides
/// between them.
std::vector<PixelBox> Outside(const PixelBox& box, const PixelBox& hole) {
    const int bottom = std::clamp(hole.Min.y, box.Min.y, box.Max.y), top = std::clamp(hole.Max.y, bottom, box.Max.y);
    std::vector<PixelBox> parts{{box.Min, {box.Max.x, bottom}},
                                {{box.Min.x, top}, box.Max},
                                {{box.Min.x, bottom}, {std::min(hole.Min.x, box.Max.x), top}},
                                {{std::max(hole.Max.x, box.Min.x), bottom}, {box.Max.x, top}}};
    std::erase_if(parts, &PixelBox::IsEmpty);
    return parts;
}

/// Adds what a box holds beyond those of the set.
void AddOutside(std::vector<PixelBox>& boxes, const PixelBox& added) {
    const auto* met = FindIf(boxes, [&](const PixelBox& each) { return each.Overlaps(added); });
    if (!met) {
        boxes.push_back(added);
        return;
    }
    for (const PixelBox& part : Outside(added, *met)) {
        AddOutside(boxes, part);
    }
}

/// Adds a box to a set of boxes that do not overlap. It is joined to each that lies so near, or overlaps so much, that
/// one box for both costs little more than the pixels of the two; beside others that it overlaps, only its parts
/// outside them are added, unless it `absorbs` them.
void Include(std::vector<PixelBox>& boxes, PixelBox added, bool absorbs = false) {
    if (added.IsEmpty()) {
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (auto each = boxes.begin(); each != boxes.end(); ++each) {
            const PixelBox both = each->With(added);
            const std::int64_t apart = each->Area() + added.Area() - each->Within(added).Area();
            if (both.Area() <= apart * 9 / 8 || (absorbs && each->Overlaps(added))) {
                added = both;
                boxes.erase(each);
                joined = true;
                break;
            }
        }
    }
    AddOutside(boxes, added);
}

} // namespace

void DamageTracker::Join(std::vector<PixelBox>& boxes, std::size_t most) {
    // The search below for the pair that grows least takes the square of the boxes at each step: the sparks of a
    // burst, which are a hundred boxes and more, are first paired off with their neighbours from left to right.
    while (boxes.size() > most * 4) {
        std::ranges::sort(boxes, {}, [](const PixelBox& box) { return box.Min.x + box.Max.x; });
        std::vector<PixelBox> paired;
        for (std::size_t first = 0; first < boxes.size(); first += 2) {
            Include(paired, first + 1 < boxes.size() ? boxes[first].With(boxes[first + 1]) : boxes[first], true);
        }
        boxes.swap(paired);
    }
    while (boxes.size() > most) {
        std::pair<std::size_t, std::size_t> best;
        std::int64_t leastGrowth = INT64_MAX;
        for (std::size_t first = 0; first < boxes.size(); ++first) {
            for (std::size_t second = first + 1; second < boxes.size(); ++second) {
                const std::int64_t growth =
                    boxes[first].With(boxes[second]).Area() - boxes[first].Area() - boxes[second].Area();
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    best = {first, second};
                }
            }
        }
        const PixelBox both = boxes[best.first].With(boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.first));
        Include(boxes, both, true);
    }
}

void DamageTracker::Begin(const PixelBox& bounds) {
    m_Next.clear();
    m_Held.clear();
    m_Extra.clear();
    if (bounds.Size() != m_Bounds.Size()) {
        m_Whole = true;
    }
    m_Bounds = bounds;
}

std::vector<PixelBox> DamageTracker::Finish() {
    std::vector<PixelBox> damage = m_Whole ? std::vector{m_Bounds} : Compare();
    std::erase_if(damage, &PixelBox::IsEmpty);
    m_Whole = false;
    m_Last.swap(m_Next);
    m_Next.clear();
    return damage;
}

std::vector<PixelBox> DamageTracker::Compare() {
    // Mostly a few pieces change among many that stay, so the ends that agree are passed over first.
    std::size_t first = 0;
    while (first < m_Last.size() && first < m_Next.size() && m_Last[first] == m_Next[first] && !m_Next[first].Moves) {
        ++first;
    }
    std::size_t lastEnd = m_Last.size(), nextEnd = m_Next.size();
    while (lastEnd > first && nextEnd > first && m_Last[lastEnd - 1] == m_Next[nextEnd - 1] &&
           !m_Next[nextEnd - 1].Moves) {
        --lastEnd;
        --nextEnd;
    }

    std::vector<PixelBox> damage;
    const PixelBox& bounds = m_Bounds;
    const auto add = [&](const PixelBox& area) { Include(damage, area.Within(bounds)); };
    for (const PixelBox& box : m_Extra) {
        add(box);
    }
    // The earlier pieces by their looks, chained from the first to the last of each. A table kept from frame to frame
    // finds them without a search, and without an allocation for each piece, as a hash map would need.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::size_t slots = 64;
    while (slots < (lastEnd - first) * 2) {
        slots *= 2;
    }
    const int slotBits = std::countr_zero(slots);
    const auto slotOf = [&](std::uint64_t look) {
        return static_cast<std::size_t>((look * 0x9e3779b97f4a7c15) >> (64 - slotBits));
    };
    m_LookHeads.assign(slots, none);
    m_LookChain.resize(lastEnd);
    for (std::size_t index = lastEnd; index-- > first;) {
        std::size_t& head = m_LookHeads[slotOf(m_Last[index].Look)];
        m_LookChain[index] = std::exchange(head, index);
    }
    // Many pieces share a shape, as the tiles of one kind of ground do, but few of them lie within a step of a place:
    // those of a shape are sorted from left to right, and only the ones near enough across are looked at.
    std::vector<Shaped>& shaped = m_ByShape;
    shaped.clear();
    for (std::size_t index = first; index < lastEnd; ++index) {
        if (m_Last[index].Shape != 0 && !std::isnan(m_Last[index].Place.x)) {
            shaped.push_back({m_Last[index].Shape, m_Last[index].Place.x, index});
        }
    }
    std::ranges::sort(shaped, {}, [](const Shaped& each) { return std::pair(each.Shape, each.Across); });
    std::vector<char>& kept = m_Kept;
    kept.assign(lastEnd, false);
    std::size_t latestKept = first;
    for (std::size_t index = first; index < nextEnd; ++index) {
        const DrawnPiece& piece = m_Next[index];
        std::optional<std::size_t> match;
        if (!piece.Moves) {
            for (std::size_t each = m_LookHeads[slotOf(piece.Look)]; each != none; each = m_LookChain[each]) {
                if (!kept[each] && m_Last[each] == piece) {
                    match = each;
                    break;
                }
            }
        }
        if (!match && piece.Shape != 0 && !piece.Moves) {
            // Of those within a step, the one that came last. The search reaches a whole pixel to each side, which
            // holds all within a step however the difference is rounded.
            const float least = piece.Place.x - 1, most = piece.Place.x + 1;
            auto each = std::ranges::lower_bound(shaped, std::pair(piece.Shape, least), {},
                                                 [](const Shaped& one) { return std::pair(one.Shape, one.Across); });
            for (; each != shaped.end() && each->Shape == piece.Shape && each->Across <= most; ++each) {
                const Vector2 moved = glm::abs(piece.Place - m_Last[each->Index].Place);
                if (!kept[each->Index] && moved.x < VisibleStep && moved.y < VisibleStep &&
                    (!match || each->Index > *match)) {
                    match = each->Index;
                }
            }
            if (match) {
                // It is drawn where it shows, and later moves add up from there.
                m_Held.emplace_back(index, m_Last[*match].Place - piece.Place);
                m_Next[index] = m_Last[*match];
            }
        }
        if (!match) {
            add(piece.Area);
            continue;
        }
        kept[*match] = true;
        // What now lies under a piece that came later than it did is drawn again, so that their overlap is right.
        if (*match < latestKept) {
            add(piece.Area);
        }
        latestKept = std::max(latestKept, *match);
    }
    for (std::size_t index = first; index < lastEnd; ++index) {
        if (!kept[index]) {
            add(m_Last[index].Area);
        }
    }
    for (std::size_t index = 0; index < m_Next.size(); ++index) {
        if (m_Next[index].Moves) {
            add(m_Next[index].Area);
        }
    }

    // A piece that shows what lies behind it changes with it, and may reach beyond the change: the box that it meets
    // grows to hold it.
    for (bool grown = !damage.empty(); grown;) {
        grown = false;
        for (const DrawnPiece& piece : m_Next) {
            const PixelBox area = piece.Area.Within(bounds);
            if (piece.ShowsBehind && std::ranges::any_of(damage, [&](const PixelBox& box) {
                    return box.Overlaps(area) && !box.Holds(area);
                })) {
                Include(damage, area, true);
                grown = true;
            }
        }
    }
    Join(damage, MostBoxes);
    return damage;
}

double AreaWithin(const DrawList& list, std::span<const std::uint32_t> corners, const PixelBox& box,
                  const glm::ivec4& viewport) {
    const Vector2 origin(viewport.x, viewport.y), half = Vector2(viewport.z, viewport.w) / 2.f;
    // Each side of the box in turn cuts away what lies beyond it, as (axis, bound, keeps what is below).
    const std::array<std::tuple<int, float, bool>, 4> sides{{{0, static_cast<float>(box.Min.x), false},
                                                             {0, static_cast<float>(box.Max.x), true},
                                                             {1, static_cast<float>(box.Min.y), false},
                                                             {1, static_cast<float>(box.Max.y), true}}};
    double area = 0;
    // A triangle cut by four sides has at most seven corners.
    std::array<Vector2, 8> shape{}, cut{};
    for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
        std::size_t count = 3;
        bool placed = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vector4& at = list.Vertices[corners[first + corner]].Position;
            placed = placed && at.w > 0;
            shape[corner] = origin + (Vector2(at) / at.w + 1.f) * half;
        }
        if (!placed) {
            continue;
        }
        for (const auto& [axis, bound, keepsBelow] : sides) {
            const auto inside = [&](const Vector2& point) {
                return keepsBelow ? point[axis] <= bound : point[axis] >= bound;
            };
            std::size_t kept = 0;
            for (std::size_t corner = 0; corner < count; ++corner) {
                const Vector2& from = shape[corner];
                const Vector2& to = shape[(corner + 1) % count];
                if (inside(from)) {
                    cut[kept++] = from;
                }
                if (inside(from) != inside(to)) {
                    const float along = (bound - from[axis]) / (to[axis] - from[axis]);
                    cut[kept++] = from + (to - from) * along;
                }
            }
            count = kept;
            std::copy_n(cut.begin(), count, shape.begin());
        }
        double twice = 0;
        for (std::size_t corner = 0; corner < count; ++corner) {
            const Vector2& from = shape[corner];
            const Vector2& to = shape[(corner + 1) % count];
            twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
        }
        area += std::abs(twice) / 2;
    }
    return area;
}

std::size_t AppendTrianglesWithin(const DrawList& list, const Batch& batch, const PixelBox& box,
                                  const glm::ivec4& viewport, std::vector<std::uint32_t>& indices) {
    const std::size_t before = indices.size();
    const Vector2 origin(viewport.x, viewport.y), half = Vector2(viewport.z, viewport.w) / 2.f;
    const Vector2 low = Vector2(box.Min), high = Vector2(box.Max);
    const auto corners = std::span(list.Indices).subspan(batch.FirstIndex, batch.IndexCount);
    // Room for all, written in place and cut to what was kept.
    indices.resize(before + corners.size() / 3 * 3);
    std::uint32_t* kept = indices.data() + before;
    for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
        Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        bool placed = true;
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            const Vector4& at = list.Vertices[corners[corner]].Position;
            // Behind the eye it cannot be placed on the screen without clipping, which is the driver's to do.
            placed = placed && at.w > 0;
            const Vector2 pixel = origin + (Vector2(at) / at.w + 1.f) * half;
            least = glm::min(least, pixel);
            most = glm::max(most, pixel);
        }
        if (!placed || (least.x < high.x && least.y < high.y && most.x > low.x && most.y > low.y)) {
            kept = std::copy_n(&corners[first], 3, kept);
        }
    }
    indices.resize(static_cast<std::size_t>(kept - indices.data()));
    return indices.size() - before;
}

} // namespace Engine
