/*
 * Queues what is fed in and plays it back frame by frame. `Feed` only appends; `BeginFrame` clears
 * the state of the last frame, then passes signals to `Take` until a press, release or key press
 * has registered, leaving the rest for later frames. `Take` updates the raw state that the query
 * functions read and tells the `PointerRouter`, which deals with hovering, pressing and selection.
 */
#include "engine/input/Input.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Colliders.h"
#include "engine/input/Handlers.h"
#include "engine/input/PointerRouter.h"

namespace Engine::Input {
namespace {

/// Something that was fed in.
struct Signal {
    enum class Kind { Move, Down, Up, Leave, Scroll, KeyDown, KeyUp, Text };

    Kind What;
    Vector2 Amount; ///< A position, or notches.
    Key Which{};
    std::string Text;
};

// One bit per key in an unsigned, so the enumeration must stay within 32 keys.
unsigned Bit(Key key) {
    return 1u << static_cast<int>(key);
}

struct InputSystem final : Module {
    /// What holds for one frame only.
    struct Moment {
        bool WentDown = false;
        bool WentUp = false;
        unsigned Keys = 0;
    };

    std::deque<Signal> Pending;
    PointerRouter Router;
    Moment Now;
    Vector2 Position;
    bool Present = false; ///< Whether the pointer is on the screen at all.
    bool Down = false;
    unsigned HeldKeys = 0;
    TimeSpan LastFed; ///< On the real clock.

    void BeginFrame() override {
        Now = {};
        // With Down and Up fed together, the first frame takes Down and stops, and the second
        // takes Up, so code that polls sees both. A key that a handler keeps leaves `Keys` at 0,
        // and the loop goes on.
        while (!Pending.empty() && !Now.WentDown && !Now.WentUp && !Now.Keys) {
            const Signal signal = std::move(Pending.front());
            // Removed before it is handled, so anything that a handler feeds in queues up behind
            // it.
            Pending.pop_front();
            // Of a run of moves, only the last matters.
            if (signal.What != Signal::Kind::Move || Pending.empty() || Pending.front().What != Signal::Kind::Move) {
                Take(signal);
            }
        }
        // Skips the frame of the press itself, and any frame in which the press ended.
        if (Down && !Now.WentDown) {
            Router.Hold();
        }
    }

    // Forgets the press and the routing, but not the queue, the position or the held keys. An Up
    // that arrives afterwards finds no press and does nothing.
    void Reset() override {
        Router = {};
        Now = {};
        Down = false;
    }

    void Take(const Signal& signal) {
        switch (signal.What) {
        case Signal::Kind::Move:
            return MoveTo(signal.Amount);
        case Signal::Kind::Down:
            // The router must be at the press position first, as a press may come with no move
            // before it.
            MoveTo(signal.Amount);
            return Press();
        case Signal::Kind::Up:
            MoveTo(signal.Amount);
            return Release(true);
        case Signal::Kind::Leave:
            Present = false;
            Router.Leave();
            // False ends a press without a click.
            return Release(false);
        case Signal::Kind::Scroll:
            return Router.Scroll(signal.Amount);
        case Signal::Kind::KeyDown:
            return PressKey(signal.Which);
        case Signal::Kind::KeyUp:
            HeldKeys &= ~Bit(signal.Which);
            return;
        case Signal::Kind::Text:
            return Notify(Router.Selected(), &IKeyboardHandler::OnText, signal.Text);
        }
    }

    void MoveTo(Vector2 position) {
        Position = position;
        Present = true;
        Router.Move(position);
    }

    void Press() {
        // A second Down during a press is ignored, so each press is reported once.
        if (!Down) {
            Down = Now.WentDown = true;
            Router.Press();
        }
    }

    void Release(bool mayClick) {
        // Clears the flag while testing it, so an Up without a press does nothing, and handlers
        // called by the router already see the pointer as up.
        if (std::exchange(Down, false)) {
            Now.WentUp = true;
            Router.Release(mayClick);
        }
    }

    void PressKey(Key key) {
        // A held key's repeats are for typing only.
        const bool repeats = HeldKeys & Bit(key);
        // Set after `repeats` was read, or every press would look like a repeat. It is set even if
        // a handler then keeps the key, so `KeyIsDown` still reports it.
        HeldKeys |= Bit(key);
        if (const Ref<SceneObject> selected = Router.Selected()) {
            for (const Ref<IKeyboardHandler>& handler : LiveHandlers<IKeyboardHandler>(*selected)) {
                // The first handler to return true also keeps the key from the handlers after it.
                if (handler->OnKey(key)) {
                    return;
                }
            }
        }
        Now.Keys |= repeats ? 0 : Bit(key);
    }
};

InputSystem& System() {
    return Runtime::Get<InputSystem>();
}

void Feed(Signal signal) {
    System().Pending.push_back(std::move(signal));
    // Stamped on feeding, not when the signal takes effect.
    System().LastFed = Time::RealSinceStart();
}

} // namespace

void FeedPointerMove(Vector2 position) {
    Feed({Signal::Kind::Move, position});
}

void FeedPointerDown(Vector2 position) {
    Feed({Signal::Kind::Down, position});
}

void FeedPointerUp(Vector2 position) {
    Feed({Signal::Kind::Up, position});
}

void FeedPointerLeave() {
    Feed({Signal::Kind::Leave});
}

void FeedScroll(Vector2 notches) {
    Feed({Signal::Kind::Scroll, notches});
}

void FeedKey(Key key, bool down) {
    Feed({.What = down ? Signal::Kind::KeyDown : Signal::Kind::KeyUp, .Which = key});
}

void FeedText(std::string text) {
    Feed({.What = Signal::Kind::Text, .Text = std::move(text)});
}

TimeSpan Untouched() {
    return System().Down ? TimeSpan() : Time::RealSinceStart() - System().LastFed;
}

bool HasPending() {
    return !System().Pending.empty();
}

Vector2 PointerPosition() {
    return System().Position;
}

bool PointerWentDown() {
    return System().Now.WentDown;
}

bool PointerIsDown() {
    return System().Down;
}

bool PointerWentUp() {
    return System().Now.WentUp;
}

bool KeyWentDown(Key key) {
    return System().Now.Keys & Bit(key);
}

bool KeyIsDown(Key key) {
    return System().HeldKeys & Bit(key);
}

Vector2 Axes() {
    // Opposite keys cancel out: Left and Right together give 0.
    return Vector2(KeyIsDown(Key::Right) - KeyIsDown(Key::Left), KeyIsDown(Key::Up) - KeyIsDown(Key::Down));
}

Ref<SceneObject> ObjectAt(Vector2 position) {
    return Runtime::Get<CanvasSystem>().ObjectAt(position);
}

Ref<SceneObject> TapReceiverAt(Vector2 position) {
    if (const Ref<SceneObject> hit = ObjectAt(position)) {
        const Ref<SceneObject> clicked = NearestHandler<IPointerClickHandler>(hit);
        const Ref<SceneObject> pressed = NearestHandler<IPointerDownHandler>(hit);
        // Both lie on the path from the hit object up to the root. The press handler wins if
        // nothing handles clicks or if it is below the click handler, as with a handle inside a
        // button; otherwise the click handler does.
        return pressed && (!clicked || pressed->GetTransform()->IsChildOf(*clicked->GetTransform())) ? pressed
                                                                                                     : clicked;
    }
    // Colliders are tried only where no graphic catches the pointer.
    const Ref<Collider> collider = Collider::AtScreenPoint(position);
    return collider ? collider->GetSceneObject() : nullptr;
}

bool IsTappable(const SceneObject& object) {
    // A collider handler counts only together with a live collider on the same object, without
    // which no press could reach it.
    return !LiveHandlers<IPointerClickHandler>(object).empty() || !LiveHandlers<IPointerDownHandler>(object).empty() ||
           (!LiveHandlers<IColliderHandler>(object).empty() && !LiveHandlers<Collider>(object).empty());
}

Ref<SceneObject> ObjectUnderPointer() {
    const InputSystem& input = System();
    // A press that has just closed a view was still a press on that view.
    if (input.Now.WentDown || input.Now.WentUp) {
        // Uses what the router found when it handled the signal, as a fresh search could already
        // miss the view.
        return input.Router.Hovered();
    }
    return input.Present ? ObjectAt(input.Position) : nullptr;
}

bool IsPointerOverInterface() {
    return static_cast<bool>(ObjectUnderPointer());
}

Ref<SceneObject> Selected() {
    return System().Router.Selected();
}

void SetSelected(Ref<SceneObject> object) {
    System().Router.Select(std::move(object));
}

void Submit(SceneObject& object) {
    Notify(object, &ISubmitHandler::OnSubmit);
}

} // namespace Engine::Input
