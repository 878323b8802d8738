#pragma once

#include "engine/animation/AnimationClip.h"

#include <unordered_map>

namespace Engine {

/// A test of one parameter. Content writes `Attack`, `not Attack`, `Speed > 0.1` or `Speed < 0.1`.
struct AnimatorCondition {
    enum class Test { Set, Clear, Above, Below };

    static void Describe(Class<AnimatorCondition>& type);
    void ReadShorthand(const Value& data);
    bool Holds(float value) const {
        switch (Kind) {
        case Test::Set:
            return value != 0;
        case Test::Clear:
            return value == 0;
        case Test::Above:
            return value > Threshold;
        case Test::Below:
            return value < Threshold;
        }
        return false;
    }

    std::string Parameter;
    Test Kind = Test::Set;
    float Threshold = 0;
    /// Where `Parameter` stands among those of the controller named last, for animators that ask in every frame.
    mutable int Place = -1;
    mutable const void* PlaceIn = nullptr;
};

struct AnimatorState;

struct AnimatorTransition {
    static void Describe(Class<AnimatorTransition>& type);

    std::string From; ///< Empty for any state but `To`.
    std::string To;
    std::vector<AnimatorCondition> When; ///< All must hold.
    float ExitTime = 0;                  ///< The share of its clip that `From` must have played.
    float Fade = 0;                      ///< Seconds.
    /// The states of `From` and `To` in the layer that holds it, once an animator has looked for them.
    mutable const AnimatorState* FromState = nullptr;
    mutable const AnimatorState* ToState = nullptr;
};

/// One of the clips among which a state chooses.
struct AnimatorChoice {
    static void Describe(Class<AnimatorChoice>& type);

    Vector2 At;
    Ref<AnimationClip> Clip;
};

struct AnimatorState {
    static void Describe(Class<AnimatorState>& type);

    Ref<AnimationClip> Clip; ///< With none, and no choices, the fields are at rest.
    float Speed = 1;
    std::string SpeedParameter; ///< A float by which the speed is multiplied.
    /// Where `SpeedParameter` stands among those of the controller named last.
    mutable int SpeedPlace = -1;
    mutable const void* SpeedPlaceIn = nullptr;
    std::string OffsetParameter; ///< A float: the share of the clip at which it begins.
    /// In place of `Clip`, the choice plays that is nearest to the point given by these two floats.
    std::string ChooseByX, ChooseByY;
    std::vector<AnimatorChoice> Choices;
};

/// A state machine. It begins in its first state, and takes the first transition that is open.
struct AnimatorLayer {
    static void Describe(Class<AnimatorLayer>& type);
    /// Those of all its states, in the order written.
    std::vector<Ref<AnimationClip>> Clips() const;

    OrderedMap<std::string, AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};

/// Says which clips an `Animator` plays for which parameters. Its layers play side by side, on different fields.
class AnimatorController final : public Asset {
public:
    static void Describe(Class<AnimatorController>& type);

    /// 0 for a bool or a trigger; none if there is no such parameter.
    std::optional<float> FirstValueOf(const std::string& parameter) const;
    bool IsTrigger(const std::string& parameter) const;
    /// Where the parameter stands among all of them, which `FirstValues` lists; -1 if there is no such parameter.
    int IndexOf(const std::string& parameter) const;
    const std::vector<float>& FirstValues() const;
    const std::vector<AnimatorLayer>& Layers() const { return m_Layers; }
    /// What plays in place of a state's clip: its override, if it has one.
    Ref<AnimationClip> Overridden(const Ref<AnimationClip>& clip) const;
    /// What its states play, after the overrides.
    std::vector<Ref<AnimationClip>> Clips() const;

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    /// The parameters by name, which animators ask for in every frame.
    struct Index {
        std::unordered_map<std::string, int> Places;
        std::vector<float> FirstValues;
        std::size_t Written = 0; ///< How many names the content gave, duplicates too.
    };
    const Index& GetIndex() const;

    std::vector<std::string> m_Bools;
    OrderedMap<std::string, float> m_Floats;
    std::vector<std::string> m_Triggers;
    std::vector<AnimatorLayer> m_Layers;
    /// By the name of the clip that is replaced: for a controller that is `like` another.
    OrderedMap<std::string, Ref<AnimationClip>> m_Overrides;
    mutable std::unique_ptr<Index> m_Index;
};

} // namespace Engine
