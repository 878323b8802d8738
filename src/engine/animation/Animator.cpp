#include "engine/animation/Animator.h"

#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace Engine {

struct Animator::RunningLayer {
    const AnimatorLayer& Definition;
    Pose Shown;
    std::string StateName;
    Playhead Position;
    float FadeLength = 0;
    float TimeInState = 0;

    const AnimatorState& State() const { return Definition.States.At(StateName); }
    float Fade() const { return TimeInState < FadeLength ? TimeInState / FadeLength : 1; }
};

void Animator::Describe(Class<Animator>& type) {
    type.Field("Controller", &Animator::m_Controller)
        .Field("RealTime", &Animator::m_RealTime)
        .Method("SetTrigger", &Animator::SetTrigger);
}
ENGINE_CLASS(Animator, Component);

void Animator::SetController(Ref<AnimatorController> controller) {
    Rest();
    m_Controller = std::move(controller);
    m_Parameters.Clear();
    m_Overrides.Clear();
}

void Animator::OverrideClip(const std::string& name, Ref<AnimationClip> clip) {
    m_Overrides[name] = std::move(clip);
}

float Animator::GetFloat(const std::string& name) const {
    if (const float* value = m_Parameters.Find(name)) {
        return *value;
    }
    if (!m_Controller) {
        return 0;
    }
    if (const std::optional<float> first = m_Controller->FirstValueOf(name)) {
        return *first;
    }
    throw ArgumentError(Format("The animator controller {0} has no parameter {1}.", m_Controller->AssetName(), name));
}

void Animator::SetFloat(const std::string& name, float value) {
    if (GetFloat(name) != value) {
        m_Parameters[name] = value;
    }
}

std::string Animator::StateName(int layer) const {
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
    // A copy, because showing a clip may switch this very object off.
    for (const std::shared_ptr<RunningLayer>& layer : std::vector(m_Layers)) {
        TakeTransition(*layer);
        const AnimatorState& state = layer->State();
        if (const Ref<AnimationClip> clip = ClipFor(state); clip != layer->Position.Clip()) {
            const float progress = layer->Position.Progress();
            layer->Position = Playhead(clip);
            layer->Position.Seek(clip ? progress * clip->Length() : 0);
        }
        const auto passed = layer->Position.Advance(seconds * state.Speed * FloatOr(state.SpeedParameter, 1));
        events.insert(events.end(), passed.begin(), passed.end());
        layer->TimeInState += seconds;
        layer->Shown.Show(layer->Position.Clip(), layer->Position.ClipTime(), layer->Fade());
    }
    for (const AnimationEvent& event : events) {
        SendAnimationEvent(*GetSceneObject(), event);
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
    Rest();
}

void Animator::AfterEveryFrame() {
    Advance(m_RealTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Begin() {
    for (const AnimatorLayer& definition : m_Controller->Layers()) {
        if (definition.States.empty()) {
            continue;
        }
        RunningLayer& layer =
            *m_Layers.emplace_back(std::make_shared<RunningLayer>(RunningLayer{definition, Pose(GetTransform())}));
        for (const Ref<AnimationClip>& clip : definition.Clips()) {
            layer.Shown.Prepare(m_Controller->Overridden(clip));
        }
        Enter(layer, definition.States.begin()->first, 0);
    }
}

void Animator::Rest() {
    for (const std::shared_ptr<RunningLayer>& layer : std::exchange(m_Layers, {})) {
        layer->Shown.Show(nullptr, 0);
    }
}

void Animator::TakeTransition(RunningLayer& layer) {
    const auto holds = [this](const AnimatorCondition& each) { return each.Holds(GetFloat(each.Parameter)); };
    for (const AnimatorTransition& transition : layer.Definition.Transitions) {
        const bool leaves =
            transition.From.empty() ? transition.To != layer.StateName : transition.From == layer.StateName;
        if (leaves && layer.Position.Progress() >= transition.ExitTime && std::ranges::all_of(transition.When, holds)) {
            for (const AnimatorCondition& condition : transition.When) {
                if (m_Controller->IsTrigger(condition.Parameter)) {
                    ResetTrigger(condition.Parameter);
                }
            }
            return Enter(layer, transition.To, transition.Fade);
        }
    }
}

void Animator::Enter(RunningLayer& layer, const std::string& name, float fade) {
    const AnimatorState& state = layer.Definition.States.At(name);
    const Ref<AnimationClip> clip = ClipFor(state);
    layer.StateName = name;
    layer.Position = Playhead(clip);
    layer.Position.Seek(clip ? FloatOr(state.OffsetParameter, 0) * clip->Length() : 0);
    layer.FadeLength = fade;
    layer.TimeInState = 0;
    layer.Shown.BeginFade();
}

Ref<AnimationClip> Animator::ClipFor(const AnimatorState& state) const {
    Ref<AnimationClip> written = state.Clip;
    if (!state.Choices.empty()) {
        const Vector2 point(FloatOr(state.ChooseByX, 0), FloatOr(state.ChooseByY, 0));
        const auto distance = [&](const AnimatorChoice& choice) { return glm::distance(choice.At, point); };
        written = std::ranges::min_element(state.Choices, {}, distance)->Clip;
    }
    const Ref<AnimationClip> clip = m_Controller->Overridden(written);
    const Ref<AnimationClip>* replacement = clip ? m_Overrides.Find(clip->AssetName()) : nullptr;
    return replacement && *replacement ? *replacement : clip;
}

} // namespace Engine
