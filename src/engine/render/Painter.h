#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

class Material;
class Texture;
struct ColorRamp;

/// What a mesh is drawn with.
struct Paint {
    const Texture* Picture = nullptr; ///< None for plain white.
    const Material* Look = nullptr;   ///< None for the default, with which unlike textures share a draw call.
    Color Tint;                       ///< Multiplies the vertices' tints; its opacity also that of their outlines.
    bool Additive = false;            ///< Adds light instead of covering.
    bool Greyed = false;              ///< Without its colours, as for a disabled button.
    /// The picture's colours, if they change along one axis only: where it shows them as its texture would, it may be
    /// drawn as strips of plain colour instead.
    const ColorRamp* Ramp = nullptr;
};

/// Takes one view's meshes, from back to front. Every `Push` is ended by its `Pop`.
///
/// For a camera, `toWorld` leads into the world; for overlays, to the reference pixels of the screen.
class Painter {
public:
    virtual void Draw(const Mesh& mesh, const Matrix& toWorld, const Paint& paint) = 0;

    /// Confines what follows to the upright box around `area` on the screen. It costs no draw call.
    virtual void PushClip(const Rect& area, const Matrix& toWorld) = 0;
    virtual void PopClip() = 0;
    /// Confines what follows to where the mesh is mostly opaque, or if `inverted` to where it is not. The mesh itself
    /// is not shown. It costs three draw calls.
    virtual void PushMask(const Mesh& mesh, const Matrix& toWorld, const Texture* picture, bool inverted = false) = 0;
    virtual void PopMask() = 0;
    /// Multiplies the opacity of what follows.
    virtual void PushOpacity(float opacity) = 0;
    virtual void PopOpacity() = 0;

    /// How deep below a drawable that draws its descendants, as a canvas does, its parts are told apart.
    static constexpr int PartDepth = 2;
    /// What follows is drawn for that object, in that sorting layer (none for overlays), for counting what each part of
    /// a view costs. The names must last as long as the frame.
    virtual void BeginPart(std::string_view layer, std::string_view object) {
        static_cast<void>(layer);
        static_cast<void>(object);
    }
    /// Within that part, for an object so many levels below it, up to `PartDepth`.
    virtual void BeginPartWithin(int depth, std::string_view object) {
        static_cast<void>(depth);
        static_cast<void>(object);
    }

    /// Whether any of `area` could be seen, within the view and the clip. For skipping work.
    virtual bool IsInView(const Rect& area, const Matrix& toWorld) const = 0;
    /// Where the view lies in its target, in the target's pixels, if that is known.
    virtual std::optional<Rect> TargetPixels() const { return std::nullopt; }
    /// Whether it draws a frame of the window, which follows the frame before, rather than a capture.
    virtual bool DrawsWindow() const { return false; }
    /// Whether it draws into a camera's kept picture of its view, which draws only what came into view and changed.
    virtual bool DrawsKeptView() const { return false; }

protected:
    ~Painter() = default;
};

/// Draws nothing and keeps no clip, mask or opacity: a base for painters that only look at what would be drawn.
class PaintsNothing : public Painter {
public:
    void Draw(const Mesh&, const Matrix&, const Paint&) override {}
    void PushClip(const Rect&, const Matrix&) override {}
    void PopClip() override {}
    void PushMask(const Mesh&, const Matrix&, const Texture*, bool) override {}
    void PopMask() override {}
    void PushOpacity(float) override {}
    void PopOpacity() override {}

protected:
    ~PaintsNothing() = default;
};

} // namespace Engine
