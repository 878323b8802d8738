#pragma once

#include "framework/tutorial/OnboardingGuide.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Zelkra {

/// One of several holes. It shows only as far as it lies within the guide's own.
struct ImageMask {
    Engine::Ref<Engine::Image> Image; ///< Gives its place and size.
    Engine::Vector3 Scale{1};
    Engine::Ref<Engine::Sprite> OvverideSprite; ///< Gives its shape.
};

/// The guide of a running tutorial, which the steps drive. It takes no press while a popup lies over it.
class OnBoardingGuidePrefab final : public OnboardingGuide {
public:
    static void Describe(Engine::Class<OnBoardingGuidePrefab>& type);

    /// The hole has the shape of the target's picture, unless the guide was made with a shape of its own.
    void SetTarget(Engine::Ref<Engine::RectTransform> target);
    void SetTarget(Engine::Ref<Engine::RectTransform> target, Engine::Ref<Engine::Sprite> overideGraphic);
    /// Whether it points at something that has been switched off or destroyed.
    bool HasLostItsTarget() const;

    /// These holes stand in for the one until the next target.
    void SetMultipleMasks(const std::vector<ImageMask>& masks);
    void CelearMultipleMasks();

    /// `textSize` is the largest size of its letters.
    void SetDescription(std::string descritpion, int textSize);
    void SetDescriptionPosition(Engine::Vector3 position);
    /// The button is only a hint that any tap goes on.
    void ShowNextButton(bool show);
    void SetNextButtoPosition(Engine::Vector3 position);
    /// Moves the description, with its next button, from where it was put to the nearest place beside what it talks
    /// about: clear of the hole, the extra holes and the pointing hand, within the screen, and over as little of
    /// `inSight` (rectangles of the screen) as it can.
    void KeepDescriptionClear(const std::vector<Engine::Rect>& inSight = {});
    void SetGuidImageTarget(Engine::Ref<Engine::Transform> target);
    // These two count from the next target on.
    void SetFollowObjectOffset(Engine::Vector3 offset) { m_FolowObjectOffset = offset; }
    void SetOverridenScale(Engine::Vector3 scale) { m_OverridenScale = scale; }
    void Refresh() override;

    // Both carry the target.
    Engine::Event<Engine::Ref<Engine::RectTransform>> OnClickEvent;
    Engine::Event<Engine::Ref<Engine::RectTransform>> OnOutsideClickEvent;

private:
    struct Override {
        bool InForce = false;
        Engine::Ref<Engine::Sprite> Graphic;
    };

    void Setup() override {}
    void OnClick() override;
    void OnOutsideClick() override;
    void Aim(Engine::Ref<Engine::RectTransform> target, const Override& shape);
    bool IsCovered() const;

    Engine::Ref<Engine::Button> m_NextButton;
    std::optional<Override> m_OwnOverride; ///< As it was before the first target.
    std::vector<Engine::Ref<Engine::SceneObject>> m_MultipleMasks;
};

} // namespace Zelkra
