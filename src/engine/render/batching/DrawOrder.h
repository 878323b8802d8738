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
        const Scene* Home = nullptr;
    };
    struct Placed {
        int Group = None;
        SortingLayer Layer;
        int Order = 0;
        float Nearness = 0;
        int Index = 0; ///< Of its entry.

        auto operator<=>(const Placed&) const = default;
    };

    /// An active object whose drawables were listed, and all below it.
    struct Visit {
        const SceneObject* Object = nullptr;
        std::uint64_t Structure = 0; ///< Its `StructureBelow` then.
        int Holder = None;           ///< Of the entries above it.
        std::size_t FirstEntry = 0;
        std::size_t EntryEnd = 0; ///< The entry that follows those of its descendants.
        std::size_t End = 0;      ///< The visit that follows those of its descendants.
    };
    /// What was listed before, from which the parts that did not change are taken.
    struct Listing {
        std::vector<Entry> Entries;
        std::vector<Visit> Visits;
    };

    void Refresh();
    /// `at` is where the object was visited in the listing before, if it was.
    void Collect(const Transform& transform, int holder, Listing& before, std::size_t at, const Scene& home);
    /// Tells where among the visits from `first` to `end` that follow one another the object was visited.
    static std::size_t FindVisit(const Listing& before, const SceneObject& object, std::size_t first, std::size_t end,
                                 std::size_t expected);
    /// Takes what was listed for the object and all below it, if none of it changed.
    bool Reuse(const SceneObject& object, int holder, Listing& before, std::size_t at, const Scene& home);
    bool IsDrawnByHolder(const Entry& entry) const;
    /// What the parts of a view that the painter is told of are.
    enum class Parts { Unnamed, Layers, Canvases };
    void DrawGroup(Painter& painter, std::span<const Placed> sorted, int group, Parts parts = Parts::Unnamed) const;

    std::vector<Entry> m_Entries; ///< In the order of the hierarchy.
    std::vector<Visit> m_Visits;  ///< In the same order.
    std::optional<std::uint64_t> m_Structure;
};

} // namespace Engine
