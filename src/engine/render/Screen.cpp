/*
 * Works out how large the picture is for a window's shape and where it lies in that window. One
 * state holds the limits, the window and the picture's size; a setter stores its input first and
 * then runs `Follow`, which derives the size again and announces it if it differs. `SizeFor`,
 * `FitInto` and `FromWindow` build on each other and take the window's size from the caller, but
 * still read the current limits.
 */
#include "engine/render/Screen.h"

#include "engine/core/Global.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace Engine::Screen {

namespace {

struct State {
    AspectLimits Limits;
    Vector2Int Window{ReferenceWidth, ReferenceHeight};
    Vector2 Size = Reference();
    std::uint64_t Revision = 0;
};

/// After a restart, the renderer follows the window again in the next frame.
State& Current() {
    static State state;
    // A second static, so that the reset is registered once, at the first use, and not at each
    // call.
    static const bool resetting = [] {
        ResetOnRestart([] { state = {}; });
        return true;
    }();
    (void)resetting;
    return state;
}

// At least one pixel a side avoids a division by zero. `std::clamp` needs ordered bounds, so a
// maximum below the minimum counts as the minimum.
float ShapeOf(Vector2Int windowSize) {
    const Vector2 window = glm::max(windowSize, Vector2Int(1));
    const AspectLimits& limits = Current().Limits;
    return std::clamp(window.x / window.y, limits.Minimum, std::max(limits.Minimum, limits.Maximum));
}

void Follow() {
    State& state = Current();
    const Vector2 size = SizeFor(state.Window);
    // Going from 1920x1080 to 1280x720 keeps the picture at 1920x1080, so nothing is marked and
    // `Revision` stays.
    if (size != state.Size) {
        state.Size = size;
        ++state.Revision;
        Scenes::MarkChanged();
    }
}

} // namespace

void SetAspectLimits(AspectLimits limits) {
    Current().Limits = limits;
    Follow();
}

AspectLimits Limits() {
    return Current().Limits;
}

Vector2 Size() {
    return Current().Size;
}

float Width() {
    return Size().x;
}

float Height() {
    return Size().y;
}

float Aspect() {
    return Width() / Height();
}

Rect SafeArea() {
    return {0, 0, Width(), Height()};
}

Vector2Int WindowSize() {
    return Current().Window;
}

void SetWindowSize(Vector2Int pixels) {
    Current().Window = glm::max(pixels, Vector2Int(1));
    Follow();
}

std::uint64_t Revision() {
    return Current().Revision;
}

Vector2 SizeFor(Vector2Int windowSize) {
    const float aspect = ShapeOf(windowSize);
    // Rounded, so that a pixel of the window stays a whole number of clip steps wide.
    return aspect >= ReferenceAspect ? Vector2(std::round(ReferenceHeight * aspect), ReferenceHeight)
                                     : Vector2(ReferenceWidth, std::round(ReferenceWidth / aspect));
}

// With the default limits, a window of 3840x1080 has its shape cut from 3.56 to 2.4: the picture
// is 2592x1080, the scale 1, and the corner (624, 0), which leaves 624 black pixels on each side.
Rect FitInto(Vector2Int windowSize) {
    const Vector2 window = glm::max(windowSize, Vector2Int(1));
    const Vector2 picture = SizeFor(windowSize);
    const float scale = std::min(window.x / picture.x, window.y / picture.y);
    const Vector2 size = glm::min(glm::max(glm::round(picture * scale), Vector2(1)), window);
    const Vector2 corner = glm::floor((window - size) / 2.0f);
    return Rect::Between(corner, corner + size);
}

// Window points count down from the top and the picture counts up, so y is turned over first. A
// point on a black border gives a result outside the picture, as nothing is clamped.
Vector2 FromWindow(Vector2 windowPoint, Vector2Int windowSize) {
    const Rect picture = FitInto(windowSize);
    const Vector2 fromBottom(windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y);
    return (fromBottom - picture.Min()) / picture.Size() * SizeFor(windowSize);
}

std::shared_ptr<Texture> Capture(Vector2Int size) {
    return Renderer::Capture(size, nullptr);
}

std::shared_ptr<Texture> CaptureWindow() {
    return Renderer::CaptureWindow(WindowSize());
}

} // namespace Engine::Screen
