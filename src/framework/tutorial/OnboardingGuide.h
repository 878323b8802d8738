#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Zelkra {

class FocusedRectView;
class FollowComponent;
class ScreenSettings;
class ScriptableCondition;

/// Darkens the screen but for a hole around its target, with a description and a pointer. It shows nothing until it
/// has a target.
class OnboardingGuide : public Engine::Component {
public:
    static void Describe(Engine::Class<OnboardingGuide>& type);

    const Engine::Ref<Engine::RectTransform>& Target() const { return m_Target; }
    /// Empty while it shows nothing.
    const Engine::Ref<FocusedRectView>& TutorialView() const { return m_TutorialView; }

    /// Builds the overlay.
    void Init();
    void TargetChanged();
    void SetAlpha(float alpha);
    /// As a press in the hole.
    void Click() { OnClick(); }
    /// Removes the overlay, not the guide.
    void Destroy();
    virtual void Refresh() = 0;

protected:
    virtual void Setup() = 0;
    virtual void OnClick() = 0;
    virtual void OnOutsideClick() {}

    /// Sets itself up if it has conditions, and they all hold.
    void WhenEnabled() override;

    Engine::Ref<Engine::RectTransform> m_Target;
    float m_Alpha = 0.75f;
    bool m_PropagateClickEvents = false; ///< A press in the hole also reaches what lies beneath.
    bool m_OwerideBlendGraphic = false;
    Engine::Ref<Engine::Sprite> m_OwerideGraphic;
    Engine::Vector3 m_FolowObjectOffset;
    Engine::Vector3 m_OverridenScale; ///< Of the hole. At zero it has the target's own.

    Engine::Ref<FocusedRectView> m_TutorialView;
    Engine::Ref<FollowComponent> m_GuideImage;
    Engine::Ref<Engine::SceneObject> m_DescriptionObject;
    Engine::Ref<Engine::Text> m_DescriptionLabel;
    int m_Retries = 0;

private:
    void AfterEveryFrame() override;
    void CreateDescription();
    void CreateGuideImage();
    /// Its `X` and `Y` are its centre.
    Engine::Rect Hole() const;
    void FitHole();

    bool m_ContinuosCheckRectPosition = false; ///< The hole follows a target that moves.
    std::optional<std::vector<Engine::Ref<ScriptableCondition>>> m_ShowCondition;
    bool m_WithGuideImage = false;
    Engine::Ref<Engine::SceneObject> m_GuideImagePrefab;
    int m_GuideAnimationTime = 0; ///< Seconds in which the pointer catches up.
    bool m_WithDescription = false;
    std::string m_Description;
    Engine::Vector3 m_DescriptionLocalPopsition;
    Engine::Ref<Engine::SceneObject> m_DescriptionPrefab;
    Engine::Ref<ScreenSettings> m_ScreenSettings;

    Engine::Ref<Engine::SceneObject> m_Placeholder; ///< Holds all that it builds.
    Engine::Ref<Engine::RectTransform> m_ImageOf;   ///< The target whose picture `m_TargetImage` is.
    Engine::Ref<Engine::Image> m_TargetImage;
};

} // namespace Zelkra
