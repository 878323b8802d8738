#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

/// A bar that fills by moving the right anchor of its filler.
class AnchorFiller final : public Engine::Component {
public:
    static void Describe(Engine::Class<AnchorFiller>& type);

    /// From 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    void WhenSettingsChanged() override { SetFillAmount(m_FillAmount); }

private:
    void WhenEnabled() override { WhenSettingsChanged(); }

    Engine::Ref<Engine::Image> m_FillerImage;
    float m_FillAmount = 0;
    /// How much wider than its share the fill is drawn, so that a little progress still shows a bar.
    float m_Widening = 0;
};

/// Floats "+ 5" or "- 5" away from the label beside it, whose text changes meanwhile.
class AddSubstractAnimationTMP final : public Engine::Component {
public:
    static void Describe(Engine::Class<AddSubstractAnimationTMP>& type);

    const std::string& GetText() const;
    void SetText(std::string text);
    void AnimateAdd(const std::string& textToAnimate, std::string valueAfterAnimation, float moveby);
    void AnimateSubstract(const std::string& textToAnimate, std::string valueAfterAnimation, float moveby);

private:
    void Animate(std::string change, std::string valueAfterAnimation, float rise);
    Engine::Ref<Engine::Text> CreateAnimationLabel() const;

    Engine::Ref<Engine::Text> m_AnimationLabel; ///< Made on first use, unless given.
    Engine::Tween m_Animation;
};

class ActiveObjectsToggler final : public Engine::Component {
public:
    static void Describe(Engine::Class<ActiveObjectsToggler>& type);

    /// Flips each object's own switch.
    void Toggle();
    void SetActivation(bool activated);
    void SetActivationInverted(bool activated) { SetActivation(!activated); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_ThingsToToggle;
};

} // namespace Dorevi
