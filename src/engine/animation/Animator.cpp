/*
 * Runs the state machines of an animator controller, one per layer, and shows the clips of their
 * current states. Each frame a layer may take one transition, then brings its clip up to date,
 * moves its playhead and shows its pose; events are sent after all layers have moved. Layers are
 * built on the first advance and dropped by `Rest`. Two counters, for parameters and for clip
 * overrides, tell the caches when they are out of date, and let an animator without a picture
 * merely count time while nothing can happen.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Runtime.h"

#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace Engine {

// What one layer is doing now. It refers to definitions inside the controller, so it must be
// dropped before the controller is exchanged.
struct Animator::RunningLayer {
    const AnimatorLayer& Definition;
    Pose Shown;
    std::string StateName;
    const AnimatorState* StateDefinition = nullptr; ///< That of `StateName`.
    Playhead Position;
    float FadeLength = 0;
    float TimeInState = 0;
    // Whether every transition was shut, as the parameters stood after so many changes, and at what progress the first
    // whose conditions held would open.
    std::optional<std::uint64_t> ClosedAt;
    float NextExit = INFINITY;
    // The clip that the state plays, as it stood after so many changes of the overrides.
    Ref<AnimationClip> Clip;
    std::optional<std::uint64_t> ClipAfter;

    const AnimatorState& State() const { return *StateDefinition; }
    // The weight of the new pose: 0.1 seconds into a fade of 0.4 gives 0.25. A fade of length 0
    // gives 1 at once and never divides.
    float Fade() const { return TimeInState < FadeLength ? TimeInState / FadeLength : 1; }
};

void Animator::Describe(Class<Animator>& type) {
    type.Field("Controller", &Animator::m_Controller)
        .Field("RealTime", &Animator::m_RealTime)
        .Method("SetTrigger", &Animator::SetTrigger);
}
ENGINE_CLASS(Animator, Component);

void Animator::SetController(Ref<AnimatorController> controller) {
    // Must come first, while the old controller still holds the definitions that the layers refer
    // to.
    Rest();
    m_Controller = std::move(controller);
    m_Parameters.Clear();
    // Makes `Values` fetch the new controller's first values at the next access.
    m_ValuesOf = nullptr;
    ++m_ParameterChanges;
    m_Overrides.Clear();
    ++m_OverrideChanges;
}

void Animator::OverrideClip(const std::string& name, Ref<AnimationClip> clip) {
    // The name is that of the clip to replace. A null clip lifts the replacement, since `ClipFor`
    // passes over it. A running state changes over at its next advance, when `ClipOf` sees the new
    // count.
    m_Overrides[name] = std::move(clip);
    ++m_OverrideChanges;
}

std::vector<float>& Animator::Values() const {
    // Loads the first values when they are needed, and again if they belong to another controller.
    if (m_ValuesOf != m_Controller.Get()) {
        m_Values = m_Controller->FirstValues();
        m_ValuesOf = m_Controller.Get();
        ++m_ParameterChanges;
    }
    return m_Values;
}

int Animator::IndexOf(const std::string& name) const {
    const int index = m_Controller->IndexOf(name);
    if (index < 0) {
        throw ArgumentError(
            Format("The animator controller {0} has no parameter {1}.", m_Controller->AssetName(), name));
    }
    return index;
}

// Remembers the index in `place` and the controller it holds for in `placeIn`, both kept by the
// caller, so that the search by name is done once per controller. The first test also proves that
// the values are loaded, which lets it skip `Values`.
float Animator::ValueAt(const std::string& name, int& place, const void*& placeIn) const {
    if (placeIn && placeIn == m_ValuesOf) {
        return m_Values[place];
    }
    if (!m_Controller) {
        return GetFloat(name);
    }
    if (placeIn != m_Controller.Get()) {
        place = IndexOf(name);
        placeIn = m_Controller.Get();
    }
    return Values()[place];
}

float Animator::GetFloat(const std::string& name) const {
    if (!m_Controller) {
        // Parameters can be set before there is a controller; an unknown one reads as 0 then,
        // whereas a controller makes it an error.
        const float* value = m_Parameters.Find(name);
        return value ? *value : 0;
    }
    return Values()[IndexOf(name)];
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!m_Controller) {
        // A value that stays the same is not counted as a change, because each change makes the
        // layers test their transitions again and ends coasting.
        if (GetFloat(name) != value) {
            m_Parameters[name] = value;
            ++m_ParameterChanges;
        }
        return;
    }
    if (float& held = Values()[IndexOf(name)]; held != value) {
        held = value;
        ++m_ParameterChanges;
    }
}

std::string Animator::StateName(int layer) const {
    // Empty until the first advance. The index counts running layers, and `Begin` leaves out those
    // without states.
    return m_Layers.empty() ? std::string() : m_Layers.at(layer)->StateName;
}

void Animator::Advance(float seconds) {
    if (!m_Controller) {
        return Rest(); // The layers point into their controller.
    }
    if (m_Layers.empty()) {
        Begin();
    }
    std::vector<AnimationEvent> events;
    // Without a picture, nobody sees the fields that a clip moves; its state, time and events are what count.
    const bool showsPoses = !Runtime::Current().Options().Headless;
    // A copy, because showing a clip may switch this very object off. Without poses nobody is called in between.
    std::vector<std::shared_ptr<RunningLayer>> held;
    if (showsPoses) {
        held = m_Layers;
    }
    for (const std::shared_ptr<RunningLayer>& layer : showsPoses ? held : m_Layers) {
        TakeTransition(*layer);
        const AnimatorState& state = layer->State();
        // A changed clip goes on at the same share of its length: at progress 0.5, a clip of 3
        // seconds starts at 1.5.
        if (const Ref<AnimationClip>& clip = ClipOf(*layer); clip != layer->Position.Clip()) {
            const float progress = layer->Position.Progress();
            layer->Position = Playhead(clip);
            layer->Position.Seek(clip ? progress * clip->Length() : 0);
        }
        const auto passed = layer->Position.Advance(
            seconds * state.Speed *
            (state.SpeedParameter.empty() ? 1 : ValueAt(state.SpeedParameter, state.SpeedPlace, state.SpeedPlaceIn)));
        if (!passed.empty()) {
            events.insert(events.end(), passed.begin(), passed.end());
        }
        // The state's speed does not count here, so a fade lasts as long as authored even if the
        // clip runs faster.
        layer->TimeInState += seconds;
        if (showsPoses) {
            layer->Shown.Show(layer->Position.Clip(), layer->Position.ClipTime(), layer->Fade());
        }
    }
    // Sent from a list of their own after the loop, because a called method may change the
    // controller or disable this object, which drops the layers.
    for (const AnimationEvent& event : events) {
        SendAnimationEvent(*GetSceneObject(), event);
    }
    // Judged after the events, whose receivers may have changed parameters.
    m_StillAfter.reset();
    if (!showsPoses && IsStill()) {
        m_StillAfter.emplace(m_ParameterChanges, m_OverrideChanges);
    }
}

void Animator::CheckContent(std::vector<std::string>& problems) const {
    if (m_Controller) {
        for (const Ref<AnimationClip>& clip : m_Controller->Clips()) {
            Pose::Check(*GetTransform(), *clip, problems);
        }
    }
}

void Animator::WhenDisabled() {
    // The layers are dropped but the parameters stay, so enabling it again begins in the first
    // states with the values last set.
    Rest();
}

void Animator::AfterEveryFrame() {
    const float seconds = m_RealTime ? Time::UnscaledDelta() : Time::Delta();
    // Any change of a parameter or an override since then alters the pair and leads back to a full
    // advance.
    if (m_StillAfter && *m_StillAfter == std::pair(m_ParameterChanges, m_OverrideChanges)) {
        return Coast(seconds);
    }
    Advance(seconds);
}

bool Animator::IsStill() const {
    return !m_Layers.empty() && std::ranges::all_of(m_Layers, [this](const std::shared_ptr<RunningLayer>& layer) {
        const Ref<AnimationClip>& clip = layer->Position.Clip();
        // Still means that nothing but time can move on: no transition is open or waits for its
        // exit time, no clip is chosen by parameters, the clip is up to date, and it has no events
        // that `Coast` would pass over.
        return layer->ClosedAt == m_ParameterChanges && layer->NextExit == INFINITY && layer->State().Choices.empty() &&
               layer->ClipAfter == m_OverrideChanges && clip == layer->Clip && (!clip || clip->Events().empty());
    });
}

void Animator::Coast(float seconds) {
    for (const std::shared_ptr<RunningLayer>& layer : m_Layers) {
        const AnimatorState& state = layer->State();
        // Keeps the playhead and the time in the state going, so that a later full advance finds
        // the progress it would have had.
        layer->Position.Pass(
            seconds * state.Speed *
            (state.SpeedParameter.empty() ? 1 : ValueAt(state.SpeedParameter, state.SpeedPlace, state.SpeedPlaceIn)));
        layer->TimeInState += seconds;
    }
}

void Animator::Begin() {
    for (const AnimatorLayer& definition : m_Controller->Layers()) {
        if (definition.States.empty()) {
            continue;
        }
        RunningLayer& layer =
            *m_Layers.emplace_back(std::make_shared<RunningLayer>(RunningLayer{definition, Pose(GetTransform())}));
        // Prepares the pose for every clip of the layer before the first is shown, with the
        // controller's own replacements applied.
        for (const Ref<AnimationClip>& clip : definition.Clips()) {
            layer.Shown.Prepare(m_Controller->Overridden(clip));
        }
        // The first state listed is where a layer starts.
        Enter(layer, definition.States.begin()->first, 0);
    }
}

void Animator::Rest() {
    m_StillAfter.reset();
    // The member is emptied before any pose is touched, so a call that comes back here finds no
    // layers.
    for (const std::shared_ptr<RunningLayer>& layer : std::exchange(m_Layers, {})) {
        layer->Shown.Show(nullptr, 0);
    }
}

// Takes the first transition in authored order whose conditions hold and whose exit time has come.
// If there is none, it notes when looking again could make a difference.
void Animator::TakeTransition(RunningLayer& layer) {
    const float progress = layer.Position.Progress();
    // While the parameters stand still, only the progress can open a transition, at its exit time.
    if (layer.ClosedAt == m_ParameterChanges && progress < layer.NextExit) {
        return;
    }
    const auto holds = [this](const AnimatorCondition& each) {
        return each.Holds(ValueAt(each.Parameter, each.Place, each.PlaceIn));
    };
    float nextExit = INFINITY;
    for (const AnimatorTransition& transition : layer.Definition.Transitions) {
        // The names are looked up once and the states kept in the transition itself.
        if (!transition.ToState) {
            transition.FromState = layer.Definition.States.Find(transition.From);
            transition.ToState = &layer.Definition.States.At(transition.To);
        }
        // An empty `From` leads out of every state but the target, which would otherwise be
        // entered anew each time the conditions hold.
        const bool leaves = transition.From.empty() ? transition.ToState != layer.StateDefinition
                                                    : transition.FromState == layer.StateDefinition;
        if (!leaves || !std::ranges::all_of(transition.When, holds)) {
            continue;
        }
        if (progress < transition.ExitTime) {
            // Only transitions held back by time alone count. With exit times 0.8 and 0.5 at
            // progress 0.2, the layer looks again at 0.5.
            nextExit = std::min(nextExit, transition.ExitTime);
            continue;
        }
        // Triggers are spent only by the transition that is taken; one still waiting for its exit
        // time keeps them set.
        for (const AnimatorCondition& condition : transition.When) {
            if (m_Controller->IsTrigger(condition.Parameter)) {
                ResetTrigger(condition.Parameter);
            }
        }
        return Enter(layer, transition.To, transition.Fade);
    }
    // Reached only if no transition was taken.
    layer.ClosedAt = m_ParameterChanges;
    layer.NextExit = nextExit;
}

void Animator::Enter(RunningLayer& layer, const std::string& name, float fade) {
    const AnimatorState& state = layer.Definition.States.At(name);
    const Ref<AnimationClip> clip = ClipFor(state);
    layer.StateName = name;
    layer.StateDefinition = &state;
    // Both notes belong to the state just left. Clearing them makes the next frame fetch the clip
    // and test the transitions afresh.
    layer.ClipAfter.reset();
    layer.ClosedAt.reset();
    layer.Position = Playhead(clip);
    // The offset is a share of the length: 0.25 of a 2-second clip starts at 0.5.
    layer.Position.Seek(clip ? FloatOr(state.OffsetParameter, 0) * clip->Length() : 0);
    layer.FadeLength = fade;
    layer.TimeInState = 0;
    layer.Shown.BeginFade();
}

const Ref<AnimationClip>& Animator::ClipOf(RunningLayer& layer) const {
    const AnimatorState& state = layer.State();
    // A state with choices follows its parameters, so its clip is picked anew each time; any other
    // is looked up again only after an override has changed.
    if (!state.Choices.empty() || layer.ClipAfter != m_OverrideChanges) {
        layer.Clip = ClipFor(state);
        layer.ClipAfter = m_OverrideChanges;
    }
    return layer.Clip;
}

Ref<AnimationClip> Animator::ClipFor(const AnimatorState& state) const {
    Ref<AnimationClip> written = state.Clip;
    if (!state.Choices.empty()) {
        const Vector2 point(FloatOr(state.ChooseByX, 0), FloatOr(state.ChooseByY, 0));
        const auto distance = [&](const AnimatorChoice& choice) { return glm::distance(choice.At, point); };
        // The choice nearest to the point wins, and the earlier one on a tie. For choices at (0,
        // 0) and (1, 0), the point (0.7, 0) picks the second.
        written = std::ranges::min_element(state.Choices, {}, distance)->Clip;
    }
    const Ref<AnimationClip> clip = m_Controller->Overridden(written);
    // This animator's replacements are looked up by the name of the clip that the controller's
    // have led to, so they have the last word.
    const Ref<AnimationClip>* replacement = clip ? m_Overrides.Find(clip->AssetName()) : nullptr;
    return replacement && *replacement ? *replacement : clip;
}

} // namespace Engine
