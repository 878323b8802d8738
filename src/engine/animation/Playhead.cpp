/*
 * Moves a position through a clip, collects the events passed on the way and delivers them to the
 * components of an object. `Seek` places the position and `Advance` moves it on; the returned
 * events are then meant for `SendAnimationEvent`, which picks a method by name and argument. The
 * position counts seconds through all repeats, and the moment within the clip is derived from it
 * when asked.
 */
#include "engine/animation/Playhead.h"

namespace Engine {

namespace {

/// What to hand to the method; none if the event's argument is of another kind. `exact` refuses conversions.
std::optional<std::any> ArgumentFor(const MethodInfo& method, const AnimationEvent& event, bool exact) {
    using enum Value::Kind;
    const Value& argument = event.Argument;
    const Value::Kind kind = argument.GetKind();
    // An empty `std::any` means a call without an argument; `nullopt` means that the method does
    // not suit.
    if (!method.Parameter) {
        return kind == Null ? std::optional(std::any()) : std::nullopt;
    }
    const std::type_info& wanted = *method.Parameter;
    if (wanted == typeid(bool) && kind == Bool) {
        return argument.AsBool();
    }
    if (wanted == typeid(int) && kind == Integer) {
        return argument.AsInt();
    }
    if (wanted == typeid(float) && (kind == Real || (kind == Integer && !exact))) {
        return argument.AsFloat();
    }
    if (wanted == typeid(std::string) && kind == Text) {
        return argument.AsText();
    }
    // Takes an event with any argument, so it must wait for the second round, or it could win over
    // a method of the exact kind.
    if (wanted == typeid(AnimationEvent) && !exact) {
        return event;
    }
    return std::nullopt;
}

/// Of several methods with the event's name, calls the one that suits its argument best.
bool Deliver(Component& component, const AnimationEvent& event) {
    const ClassInfo* type = component.GetClass();
    if (!type) {
        return false;
    }
    // The exact round covers all methods before conversions are tried: for the argument 3, a
    // method taking an int wins over one taking a float, even if the latter is listed first.
    for (const bool exact : {true, false}) {
        for (const MethodInfo& method : type->Methods) {
            if (const auto argument = method.Name == event.Method ? ArgumentFor(method, event, exact) : std::nullopt) {
                Catching(event.Method, [&] { method.Invoke(component, *argument); });
                return true;
            }
        }
    }
    return false;
}

} // namespace

Playhead::Playhead(Ref<AnimationClip> clip, WrapMode wrap) : m_Clip(std::move(clip)) {
    if (m_Clip) {
        m_Length = m_Clip->Length();
        wrap = wrap == WrapMode::Default ? m_Clip->Wrap() : wrap;
    }
    // `Default` is resolved here, first by the clip and then to `Once`, so the other methods need
    // not handle it.
    m_Wrap = wrap == WrapMode::Default ? WrapMode::Once : wrap;
}

bool Playhead::Repeats() const {
    // The test of the length also keeps `ClipTime` and `Advance` from dividing by zero.
    return m_Length > 0 && (m_Wrap == WrapMode::Loop || m_Wrap == WrapMode::PingPong);
}

float Playhead::Progress() const {
    return m_Length > 0 ? Elapsed() / m_Length : 1;
}

float Playhead::ClipTime() const {
    if (!Repeats()) {
        return std::min(Elapsed(), m_Length);
    }
    if (m_Wrap == WrapMode::Loop) {
        return static_cast<float>(std::fmod(m_Elapsed, m_Length));
    }
    // Folds a there-and-back trip of two lengths: with length 2, 2.5 seconds show 1.5, and 5
    // seconds show 1 again.
    return m_Length - std::abs(static_cast<float>(std::fmod(m_Elapsed, 2 * m_Length)) - m_Length);
}

void Playhead::Seek(float elapsed) {
    m_Elapsed = std::max(elapsed, 0.0f);
    m_JustPlaced = true;
}

std::vector<AnimationEvent> Playhead::Advance(float seconds) {
    const double from = m_Elapsed;
    const bool includeFrom = std::exchange(m_JustPlaced, false);
    m_Elapsed += std::max(seconds, 0.0f);

    std::vector<AnimationEvent> passed;
    if (!m_Clip || m_Clip->Events().empty()) {
        return passed;
    }
    const auto passAt = [&](double elapsed) { return Repeats() ? static_cast<std::int64_t>(elapsed / m_Length) : 0; };
    const std::vector<AnimationEvent>& events = m_Clip->Events();
    // Visits every repeat that the step touches, so a long step loses no events. With `Loop`,
    // length 1 and an event at 0.25, going from 0.5 to 2.5 sends it at 1.25 and 2.25.
    for (std::int64_t pass = passAt(from); pass <= passAt(m_Elapsed); ++pass) {
        const bool bounced = m_Wrap == WrapMode::PingPong && pass > 0;
        const bool backwards = bounced && pass % 2 == 1;
        for (std::size_t index = 0; index < events.size(); ++index) {
            const AnimationEvent& event = events[backwards ? events.size() - 1 - index : index];
            const float offset = backwards ? m_Length - event.Time : event.Time;
            const double due = static_cast<double>(pass) * m_Length + offset;
            // An event at the turn is already sent by the pass before: with length 2, one at 2 is
            // due at 2 in pass 0 and, with offset 0, at 2 again in pass 1.
            const bool sentAtTheTurn = bounced && offset == 0;
            // The start is left out because the previous step included it as its end; only right
            // after being placed does it count.
            if (!sentAtTheTurn && due <= m_Elapsed && (due > from || (includeFrom && due == from))) {
                passed.push_back(event);
            }
        }
    }
    return passed;
}

void SendAnimationEvent(SceneObject& object, const AnimationEvent& event) {
    if (event.Method.empty()) {
        return;
    }
    bool delivered = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // `|=` does not short-circuit, so later components still get the event after one has taken
        // it.
        delivered |= component && Deliver(*component, event);
    }
    if (!delivered) {
        Console::Error(Format("No component of {0} has a method {1} that takes the animation event's argument.",
                              object.Path(), event.Method));
    }
}

} // namespace Engine
