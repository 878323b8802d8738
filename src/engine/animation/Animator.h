#pragma once

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// Plays the clips that its controller chooses for its parameters.
///
/// When it is disabled, the fields go back to rest and every layer to its first state; the parameters stay. With a
/// controller, naming a parameter that it lacks throws `ArgumentError`.
class Animator final : public Component {
public:
    static void Describe(Class<Animator>& type);

    const Ref<AnimatorController>& Controller() const { return m_Controller; }
    /// Starts afresh: with the controller's own parameter values, and without overrides.
    void SetController(Ref<AnimatorController> controller);
    /// Plays `clip` on this object in place of the controller's clip of that name; an empty one undoes that.
    void OverrideClip(const std::string& name, Ref<AnimationClip> clip);

    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }

    /// Empty before it has first advanced.
    std::string StateName(int layer = 0) const;
    /// Runs by itself every frame. `Advance(0)` shows new parameters at once.
    void Advance(float seconds);

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    struct RunningLayer;

    void WhenDisabled() override;
    void AfterEveryFrame() override;

    void Begin();
    void Rest();
    /// Whether nothing can happen in any layer but the passing of time until a parameter or an override changes: no
    /// transition can open, no clip is chosen anew and none sends events. Only without a picture is this used.
    bool IsStill() const;
    /// Moves the layers of a still animator on, as `Advance` would.
    void Coast(float seconds);
    void TakeTransition(RunningLayer& layer);
    void Enter(RunningLayer& layer, const std::string& state, float fade);
    Ref<AnimationClip> ClipFor(const AnimatorState& state) const;
    /// The same for the layer's state, which is looked for again only after a change.
    const Ref<AnimationClip>& ClipOf(RunningLayer& layer) const;
    /// The controller's parameters, in its order.
    std::vector<float>& Values() const;
    /// Throws `ArgumentError` if the controller has no such parameter.
    int IndexOf(const std::string& name) const;
    /// A parameter's value, through the place that was found for it in the controller before.
    float ValueAt(const std::string& name, int& place, const void*& placeIn) const;
    /// `fallback` where a state names no parameter.
    float FloatOr(const std::string& name, float fallback) const { return name.empty() ? fallback : GetFloat(name); }

    Ref<AnimatorController> m_Controller;
    bool m_RealTime = false; ///< Whether it ignores the time scale.

    OrderedMap<std::string, float> m_Parameters; ///< Those that were changed while there was no controller.
    mutable std::vector<float> m_Values;         ///< Those of the controller, which animators read in every frame.
    mutable const AnimatorController* m_ValuesOf = nullptr;
    OrderedMap<std::string, Ref<AnimationClip>> m_Overrides;
    std::uint64_t m_OverrideChanges = 0;
    mutable std::uint64_t m_ParameterChanges = 0;
    std::vector<std::shared_ptr<RunningLayer>> m_Layers; ///< Empty until it advances.
    /// The changes of the parameters and of the overrides after which it was last found still, without a picture.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> m_StillAfter;
};

} // namespace Engine
