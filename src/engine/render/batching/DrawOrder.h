#pragma once

#include "engine/render/Drawable.h"

#include <span>

namespace Engine {

/// Finds the drawables of the running scenes and draws them from back to front.
class DrawOrder {
public:
    /// What the camera sees, or without one the overlays. An error of one drawable is logged, and the rest are drawn.
    void Draw(Painter& painter, const Camera* camera);

private:
    static constexpr int None = -1;

    struct Entry {
        Ref<Drawable> Item;
        int Holder = None; ///< The nearest entry above it that is a sorting group or draws its descendants.
    };
    struct Placed {
        int Group = None;
        SortingLayer Layer;
        int Order = 0;
        float Nearness = 0;
        int Index = 0; ///< Of its entry.

        auto operator<=>(const Placed&) const = default;
    };

    void Refresh();
    void Collect(const Transform& transform, int holder);
    bool IsDrawnByHolder(const Entry& entry) const;
    void DrawGroup(Painter& painter, std::span<const Placed> sorted, int group) const;

    std::vector<Entry> m_Entries; ///< In the order of the hierarchy.
    std::optional<std::uint64_t> m_Structure;
};

} // namespace Engine
