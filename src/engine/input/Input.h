#pragma once

#include "engine/data/Class.h"
#include "engine/input/Pointer.h"

namespace Engine {

/// Escape is the phone's Back.
enum class Key { Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down };
ENGINE_ENUM(Key, Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down);

/// One pointer, which is the mouse or the first finger, and a few keys. Positions are on the reference screen, from
/// (0, 0) at its lower left to (1920, 1080).
namespace Input {

/// How far a press moves before it is a drag.
constexpr float DragThreshold = 15;

// What the window, or a script, feeds in. It takes effect in order at the start of the next frame, which takes at most
// one press or release: a tap that is fed at once lasts two frames.

void FeedPointerMove(Vector2 position);
void FeedPointerDown(Vector2 position);
void FeedPointerUp(Vector2 position);
/// The mouse has left the window or the finger the glass; a press that is still on ends without a click.
void FeedPointerLeave();
void FeedScroll(Vector2 notches);
/// Feed a held key's repeats as further presses.
void FeedKey(Key key, bool down);
/// Typed characters.
void FeedText(std::string text);
/// Real time since anything was last fed in; none while the pointer is held down.
TimeSpan Untouched();
/// Whether something that was fed still waits for its frame.
bool HasPending();

// The raw state in this frame, whatever lies under the pointer.

Vector2 PointerPosition();
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();
bool KeyWentDown(Key key);
bool KeyIsDown(Key key);
/// The arrow keys, each axis -1, 0 or 1.
Vector2 Axes();

/// The topmost graphic's object at that point that catches the pointer; empty if there is none.
Ref<SceneObject> ObjectAt(Vector2 position);
/// The object whose handlers would hear of a tap at that point: a control, or else a collider's.
Ref<SceneObject> TapReceiverAt(Vector2 position);
/// Whether it has a live component that handles presses or clicks.
bool IsTappable(const SceneObject& object);
Ref<SceneObject> ObjectUnderPointer();
bool IsPointerOverInterface();

/// The control that was pressed last; a press on anything else clears it.
Ref<SceneObject> Selected();
void SetSelected(Ref<SceneObject> object);
/// Sets off the object's `ISubmitHandler`s: a button clicks, if it is interactable.
void Submit(SceneObject& object);

} // namespace Input

/// Gets the keyboard while its object is the selected one.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    /// True keeps the key from `Input::KeyWentDown`.
    virtual bool OnKey(Key key) = 0;
    virtual void OnText(const std::string& text) {}
};

} // namespace Engine
