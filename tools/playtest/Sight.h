#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

// What a player can see and touch in the running game.
//
// A path is the end of an active object's path, as "Slot/Open". Where active siblings share a name, "Slot[2]" is the
// second of them and "Slot" any.

namespace Playtest {

/// From its root, with numbers where they are needed.
std::string PathOf(const Engine::SceneObject& object);
/// In the order of the hierarchy.
std::vector<Engine::Ref<Engine::SceneObject>> ObjectsAt(std::string_view path);

/// Its class, or "none".
std::string TopViewName();
/// Whether the top view has that class or name, or else some active object that is no view has.
bool IsShowing(std::string_view name);

/// The part of the screen on which it shows; none if it is faded out, cut off or scaled to nothing. It may be covered.
std::optional<Engine::Rect> VisibleRect(const Engine::SceneObject& object);
/// Those that say something.
std::vector<Engine::Ref<Engine::Text>> VisibleTexts();
/// The height of its letters on the reference screen, after shrinking and every scale above it.
float ShownSize(const Engine::Text& text);
/// The least that a player must be able to read.
constexpr float LeastReadableSize = 26;
/// What the visible texts on and below the objects of that path say, each on one line.
std::vector<std::string> TextsAt(std::string_view path);

/// Where a finger reaches it, by preference its middle; none if it is covered or off the screen.
std::optional<Engine::Vector2> TouchPoint(const Engine::SceneObject& object);
std::string WhyUntouchable(const Engine::SceneObject& object);
/// The objects that handle taps and that a finger can reach.
std::vector<Engine::Ref<Engine::SceneObject>> Tappables();

/// The least width and height of what a finger must be able to hit, on the reference screen.
constexpr float LeastTouchSize = 88;
/// Units of the screen for one of the reference screen, across and up, where the object is drawn.
Engine::Vector2 ScreenUnitsPerReference(const Engine::SceneObject& object);
/// How wide and how high the area is, through the middle of a tappable object, within which a finger lands on it: its
/// own hit area as touch counts it, with its invisible margin and its colliders, less where another target of its own
/// view takes the finger. What another view lays over it is left out of account, as a panel over the battlefield. In
/// units of the screen; each is counted only as far as `enough`. Where its middle is taken, the middles of its halves
/// are tried, as a shape of two cells is narrow between them; none if a finger reaches it at none of them.
std::optional<Engine::Vector2> TouchExtent(const Engine::SceneObject& object, Engine::Vector2 enough);
/// Its rectangle on the screen, cut by the masks above it but not by the screen's edge; none if it has no rectangle.
std::optional<Engine::Rect> MaskedRect(const Engine::SceneObject& object);

} // namespace Playtest
