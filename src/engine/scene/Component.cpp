/*
 * Turns a component's delays into scheduled waits and hands its changes of state to the World.
 * Each kind of wait works out a due time or frame, and AddRoutineWait ties it to one cancellation
 * source that the component's waits share. StopRoutines cancels that source and so ends them
 * together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Clock.h"
#include "engine/data/Codecs.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {
namespace {

/// Adds a wait that lasts into the next frame at least, and that ends with the owner's routines.
Task<> AddRoutineWait(bool ownerIsActive, std::optional<CancellationSource>& routines, Scheduler::Wait wait) {
    // An inactive owner gets a task that is already cancelled, and nothing is added to the
    // scheduler.
    if (!ownerIsActive) {
        wait.Source.SetCanceled();
        return wait.Source.GetTask();
    }
    // A wait of 0 frames asked for in frame 10 comes in as due in 10 and is raised to 11 here.
    wait.Frame = std::max(wait.Frame, Clock::Current().Frame + 1);
    // The source is made at the first wait and shared by later ones until StopRoutines empties it.
    wait.Routine = (routines ? *routines : routines.emplace()).Token();
    return Scheduler::Current().Add(std::move(wait));
}

bool IsOnActiveObject(const Component& component) {
    return !component.IsDestroyed() && component.GetSceneObject() && component.GetSceneObject()->IsActive();
}

Task<> RunAfter(Task<> wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void Component::Describe(Class<Component>& type) {
    type.Field("Enabled", &Component::m_Enabled)
        .Method("SetEnabled", &Component::SetEnabled)
        .Method("SetObjectActive", &Component::SetObjectActive);
}
ENGINE_CLASS(Component, Object);

Ref<RectTransform> Component::GetRect() const {
    return m_SceneObject->GetRect();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    World::Current().Settle(*this);
}

void Component::DestroyComponent() {
    if (m_SceneObject && GetTransform() == this) {
        throw Error("A transform goes only with its object; destroy that instead.");
    }
    World::Current().DestroyLater(this);
}

Task<> Component::WaitSeconds(float seconds, CancellationToken token) {
    const TimeSpan due = Clock::Current().Game + TimeSpan::FromSeconds(seconds);
    return AddRoutineWait(IsOnActiveObject(*this), m_Routines, {.GameTime = due, .Token = std::move(token)});
}

Task<> Component::WaitRealSeconds(float seconds, CancellationToken token) {
    const TimeSpan due = Clock::Current().Real + TimeSpan::FromSeconds(seconds);
    return AddRoutineWait(IsOnActiveObject(*this), m_Routines, {.RealTime = due, .Token = std::move(token)});
}

Task<> Component::WaitFrames(int frames, CancellationToken token) {
    const std::int64_t due = Clock::Current().Frame + frames;
    return AddRoutineWait(IsOnActiveObject(*this), m_Routines, {.Frame = due, .Token = std::move(token)});
}

CancellationSource Component::After(float seconds, std::function<void()> action) {
    CancellationSource routine;
    // The wait carries the token of the returned source, so cancelling that ends the wait before
    // the action is reached.
    RunAfter(WaitSeconds(seconds, routine.Token()), std::move(action));
    return routine;
}

void Component::StopRoutines() {
    if (m_Routines) {
        // The member is emptied before the cancelling, so a wait begun from then on gets a new
        // source, not the cancelled one.
        std::exchange(m_Routines, std::nullopt)->Cancel();
    }
}

void Component::EveryFrame() {
    m_UnusedHooks |= 1 << World::Update;
}

void Component::AfterEveryFrame() {
    m_UnusedHooks |= 1 << World::LateUpdate;
}

void Component::EveryFixedStep() {
    m_UnusedHooks |= 1 << World::FixedStep;
}

} // namespace Engine
