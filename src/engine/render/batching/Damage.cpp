#include "engine/render/batching/Damage.h"

#include <unordered_map>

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

void DamageTracker::Begin(Vector2Int targetSize) {
    m_Next.clear();
    if (targetSize != m_Size) {
        m_Size = targetSize;
        m_Whole = true;
    }
}

PixelBox DamageTracker::Finish() {
    const PixelBox damage = m_Whole ? PixelBox{{0, 0}, m_Size} : Compare();
    m_Whole = false;
    m_Last.swap(m_Next);
    m_Next.clear();
    return damage;
}

PixelBox DamageTracker::Compare() const {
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

    PixelBox damage;
    std::unordered_multimap<std::uint64_t, std::size_t> earlier;
    for (std::size_t index = first; index < lastEnd; ++index) {
        earlier.emplace(m_Last[index].Look, index);
    }
    std::vector<bool> kept(lastEnd, false);
    std::size_t latestKept = first;
    for (std::size_t index = first; index < nextEnd; ++index) {
        const DrawnPiece& piece = m_Next[index];
        std::optional<std::size_t> match;
        if (!piece.Moves) {
            const auto [begin, end] = earlier.equal_range(piece.Look);
            for (auto each = begin; each != end; ++each) {
                if (!kept[each->second] && m_Last[each->second] == piece && (!match || each->second < *match)) {
                    match = each->second;
                }
            }
        }
        if (!match) {
            damage = damage.With(piece.Area);
            continue;
        }
        kept[*match] = true;
        // What now lies under a piece that came later than it did is drawn again, so that their overlap is right.
        if (*match < latestKept) {
            damage = damage.With(piece.Area);
        }
        latestKept = std::max(latestKept, *match);
    }
    for (std::size_t index = first; index < lastEnd; ++index) {
        if (!kept[index]) {
            damage = damage.With(m_Last[index].Area);
        }
    }
    for (std::size_t index = 0; index < m_Next.size(); ++index) {
        if (m_Next[index].Moves) {
            damage = damage.With(m_Next[index].Area);
        }
    }

    // A piece that shows what lies behind it changes with it, and may reach beyond the change.
    for (bool grown = !damage.IsEmpty(); grown;) {
        grown = false;
        for (const DrawnPiece& piece : m_Next) {
            if (piece.ShowsBehind && piece.Area.Overlaps(damage) && !damage.Holds(piece.Area)) {
                damage = damage.With(piece.Area);
                grown = true;
            }
        }
    }
    return damage.Within({{0, 0}, m_Size});
}

} // namespace Engine
