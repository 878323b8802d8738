/*
 * Turns the content of an animation state machine into fields, and answers questions about its
 * parameters and clips. Floats, bools and triggers are merged into one numbered list, which is
 * built on the first question and kept in `m_Index`, so that a place from `IndexOf` fits the list
 * from `FirstValues`. Clips pass through the controller's overrides before they are reported.
 * States and parameters refer to each other by name, and `CheckContent` reports names that lead
 * nowhere.
 */
#include "engine/animation/AnimatorController.h"

#include <iterator>
#include <sstream>

namespace Engine {

void AnimatorCondition::Describe(Class<AnimatorCondition>& type) {
    type.Field("Parameter", &AnimatorCondition::Parameter)
        .Field("Kind", &AnimatorCondition::Kind)
        .Field("Threshold", &AnimatorCondition::Threshold);
}

// Splits at white space, so an operator needs a space on each side: `Speed > 0.1` gives three
// words, while `Speed>0.1` is one word and becomes the name of a parameter that must be set. Other
// forms throw, empty text and `>=` among them.
void AnimatorCondition::ReadShorthand(const Value& data) {
    std::istringstream text(data.AsText());
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    // Each branch assigns a whole new condition, which also resets the threshold and the
    // remembered place of the old parameter.
    if (words.size() == 1) {
        *this = {words[0], Test::Set};
    } else if (words.size() == 2 && words[0] == "not") {
        *this = {words[1], Test::Clear};
    } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        *this = {words[0], words[1] == ">" ? Test::Above : Test::Below, Value::Word(words[2]).AsFloat()};
    } else {
        throw FormatError("expected a condition such as Attack, not Attack or Speed > 0.1");
    }
}

void AnimatorTransition::Describe(Class<AnimatorTransition>& type) {
    type.Field("From", &AnimatorTransition::From)
        .Required("To", &AnimatorTransition::To)
        .Field("When", &AnimatorTransition::When)
        .Field("ExitTime", &AnimatorTransition::ExitTime)
        .Field("Fade", &AnimatorTransition::Fade);
}

void AnimatorChoice::Describe(Class<AnimatorChoice>& type) {
    type.Field("At", &AnimatorChoice::At).Required("Clip", &AnimatorChoice::Clip);
}

void AnimatorState::Describe(Class<AnimatorState>& type) {
    type.Field("Clip", &AnimatorState::Clip)
        .Field("Speed", &AnimatorState::Speed)
        .Field("SpeedParameter", &AnimatorState::SpeedParameter)
        .Field("OffsetParameter", &AnimatorState::OffsetParameter)
        .Field("ChooseByX", &AnimatorState::ChooseByX)
        .Field("ChooseByY", &AnimatorState::ChooseByY)
        .Field("Choices", &AnimatorState::Choices);
}

void AnimatorLayer::Describe(Class<AnimatorLayer>& type) {
    type.Required("States", &AnimatorLayer::States).Field("Transitions", &AnimatorLayer::Transitions);
}

// A state with both a clip and choices gives them all. Duplicates stay in, and a choice's clip is
// not tested for being empty; `AnimatorController::Clips` filters both.
std::vector<Ref<AnimationClip>> AnimatorLayer::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const auto& [name, state] : States) {
        if (state.Clip) {
            clips.push_back(state.Clip);
        }
        for (const AnimatorChoice& choice : state.Choices) {
            clips.push_back(choice.Clip);
        }
    }
    return clips;
}

void AnimatorController::Describe(Class<AnimatorController>& type) {
    type.Field("Bools", &AnimatorController::m_Bools)
        .Field("Floats", &AnimatorController::m_Floats)
        .Field("Triggers", &AnimatorController::m_Triggers)
        .Field("Layers", &AnimatorController::m_Layers)
        .Field("Overrides", &AnimatorController::m_Overrides);
}
ENGINE_CLASS(AnimatorController, Asset);

std::optional<float> AnimatorController::FirstValueOf(const std::string& parameter) const {
    // Floats come first: a name that is also a bool or a trigger begins with the float's value,
    // not with 0.
    if (const float* value = m_Floats.Find(parameter)) {
        return *value;
    }
    return std::ranges::count(m_Bools, parameter) > 0 || IsTrigger(parameter) ? std::optional(0.0f) : std::nullopt;
}

bool AnimatorController::IsTrigger(const std::string& parameter) const {
    return std::ranges::count(m_Triggers, parameter) > 0;
}

int AnimatorController::IndexOf(const std::string& parameter) const {
    const Index& index = GetIndex();
    const auto found = index.Places.find(parameter);
    return found != index.Places.end() ? found->second : -1;
}

// The reference points into the index, so it lasts only until `GetIndex` builds a new one.
const std::vector<float>& AnimatorController::FirstValues() const {
    return GetIndex().FirstValues;
}

const AnimatorController::Index& AnimatorController::GetIndex() const {
    const std::size_t count = m_Bools.size() + m_Floats.size() + m_Triggers.size();
    // Both counts include duplicates. Compared with the number of distinct places instead, one
    // repeated name would force a rebuild at every call.
    if (m_Index && m_Index->Written == count) {
        return *m_Index;
    }
    auto index = std::make_unique<Index>();
    index->Written = count;
    const auto add = [&](const std::string& name, float first) {
        // The place is the list's size before the value is appended, which keeps the two in step;
        // a repeated name adds nothing. With the float Speed at 1, the bools Speed and Grounded
        // and the trigger Attack, the places are 0, 1 and 2, the values 1, 0 and 0, and `Written`
        // is 4.
        if (index->Places.try_emplace(name, static_cast<int>(index->FirstValues.size())).second) {
            index->FirstValues.push_back(first);
        }
    };
    // In the order in which `FirstValueOf` looks, so that a name given twice means the same.
    for (const auto& [name, first] : m_Floats) {
        add(name, first);
    }
    for (const std::string& name : m_Bools) {
        add(name, 0);
    }
    for (const std::string& name : m_Triggers) {
        add(name, 0);
    }
    m_Index = std::move(index);
    return *m_Index;
}

Ref<AnimationClip> AnimatorController::Overridden(const Ref<AnimationClip>& clip) const {
    // Looks once and does not follow chains: if A is replaced by B and B by C, A still gives B.
    const Ref<AnimationClip>* replacement = clip ? m_Overrides.Find(clip->AssetName()) : nullptr;
    return replacement ? *replacement : clip;
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : m_Layers) {
        for (const Ref<AnimationClip>& written : layer.Clips()) {
            const Ref<AnimationClip> played = Overridden(written);
            // Compared after the overrides, so two clips with the same replacement are listed
            // once.
            if (played && std::count(clips.begin(), clips.end(), played) == 0) {
                clips.push_back(played);
            }
        }
    }
    return clips;
}

void AnimatorController::CheckContent(std::vector<std::string>& problems) const {
    const auto expect = [&](const auto& known, const char* kind, const std::string& name) {
        // An empty name is a valid choice here: a transition from any state, or a state without
        // that parameter.
        if (!name.empty() && !known.Contains(name)) {
            problems.push_back(Format("There is no {0} \"{1}\".", std::string(kind), name));
        }
    };
    for (const AnimatorLayer& layer : m_Layers) {
        for (const auto& [name, state] : layer.States) {
            // These must be floats, so a bool or a trigger named here is reported too, whereas a
            // condition may test any kind.
            for (const auto* used :
                 {&state.SpeedParameter, &state.OffsetParameter, &state.ChooseByX, &state.ChooseByY}) {
                expect(m_Floats, "float", *used);
            }
        }
        for (const AnimatorTransition& transition : layer.Transitions) {
            expect(layer.States, "state", transition.From);
            expect(layer.States, "state", transition.To);
            for (const AnimatorCondition& condition : transition.When) {
                if (!FirstValueOf(condition.Parameter)) {
                    problems.push_back(Format("There is no parameter \"{0}\".", condition.Parameter));
                }
            }
        }
    }
}

} // namespace Engine
