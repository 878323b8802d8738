#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Drawable;
class Mask;
class Painter;
class RectMask;

struct CanvasHit {
    Ref<SceneObject> Target;
    bool OnMargin = false; ///< Beside a control, but near enough.
};

/// The active objects of one canvas in drawing order, with the components that bear on drawing and hitting them.
class CanvasTree {
public:
    /// Lists them anew if the structure of the canvas's tree has changed.
    void Refresh(const Canvas& canvas);

    void Draw(Painter& painter) const;
    /// The topmost first.
    std::vector<CanvasHit> HitsAt(Vector3 worldPoint) const;

private:
    struct Node {
        Ref<Transform> Place;
        Ref<Graphic> Picture;
        Ref<CanvasGroup> Group;
        Ref<RectMask> Clip;
        Ref<Mask> Stencil;
        Ref<Control> Operable;
        std::vector<Ref<Drawable>> Guests; ///< Particles, lines and the like.
        bool Scrolls = false;
        std::size_t End = 0;         ///< The index that follows its last descendant.
        std::uint64_t Structure = 0; ///< The `StructureBelow` of its object when it was listed.
    };
    /// What the controls above a node make of it.
    struct Look {
        void Add(const Control& control);

        std::optional<Matrix> Dip; ///< From the world into the world.
        float Brightness = 1;
        bool Greyed = false;
    };

    /// `at` is where the nodes listed before, `old`, hold the object, if they do: unless something below it changed,
    /// they are taken as they are.
    void Add(const Ref<Transform>& transform, std::vector<Node>& old, std::size_t at);
    /// Waiting for scattered objects is most of the drawing, so those of the next nodes are asked for early.
    void PrefetchAfter(std::size_t index) const;
    /// `depth` counts from the canvas itself, at 0.
    void DrawNode(Painter& painter, std::size_t index, Look look, int depth = 0) const;
    static void DrawGraphic(Painter& painter, Graphic& graphic, const Matrix& toWorld, const Look& look);

    std::vector<Node> m_Nodes;
    std::vector<Ref<CanvasGroup>> m_OuterGroups;
    std::optional<std::uint64_t> m_Structure;
};

} // namespace Engine
