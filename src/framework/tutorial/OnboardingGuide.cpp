/*
 * Builds the dark overlay with its hole and keeps the hole on the target. `TargetChanged` is the
 * way in: the first target leads to `Init`, which creates everything under `m_Placeholder`, and
 * later ones only refit the hole and redirect the pointer. `WhenEnabled` gets there by itself for
 * guides with conditions, after `Setup` has had its chance to find a target. `Destroy` takes down
 * the placeholder with all it holds, so the next target builds the overlay anew.
 */
#include "framework/tutorial/OnboardingGuide.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "framework/assets/ScriptableCondition.h"
#include "framework/components/FocusedRectView.h"
#include "framework/components/motion/FollowComponent.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;

namespace Zelkra {
namespace {

Ref<SceneObject> CreateSheet(const Ref<Transform>& parent) {
    const Ref<SceneObject> sheet = SceneObject::CreateRect("Tutorial", parent);
    MonoExtensions::SetFillParent(sheet->GetRect());
    return sheet;
}

} // namespace

void OnboardingGuide::Describe(Class<OnboardingGuide>& type) {
    type.Field("Target", &OnboardingGuide::m_Target)
        .Field("Alpha", &OnboardingGuide::m_Alpha)
        .Field("PropagateClickEvents", &OnboardingGuide::m_PropagateClickEvents)
        .Field("ContinuosCheckRectPosition", &OnboardingGuide::m_ContinuosCheckRectPosition)
        .Field("ShowCondition", &OnboardingGuide::m_ShowCondition)
        .Field("OwerideBlendGraphic", &OnboardingGuide::m_OwerideBlendGraphic)
        .Field("OwerideGraphic", &OnboardingGuide::m_OwerideGraphic)
        .Field("WithGuideImage", &OnboardingGuide::m_WithGuideImage)
        .Field("GuideImagePrefab", &OnboardingGuide::m_GuideImagePrefab)
        .Field("GuideAnimationTime", &OnboardingGuide::m_GuideAnimationTime)
        .Field("WithDescription", &OnboardingGuide::m_WithDescription)
        .Field("Description", &OnboardingGuide::m_Description)
        .Field("DescriptionLocalPopsition", &OnboardingGuide::m_DescriptionLocalPopsition)
        .Field("DescriptionPrefab", &OnboardingGuide::m_DescriptionPrefab)
        .Required("ScreenSettings", &OnboardingGuide::m_ScreenSettings);
}
ENGINE_CLASS(OnboardingGuide, Component);

void OnboardingGuide::WhenEnabled() {
    // No list at all leaves the guide to be driven from outside, while an empty list counts as met
    // and sets it up at once.
    if (m_ShowCondition && std::ranges::all_of(*m_ShowCondition, &ScriptableCondition::IsConditionMet)) {
        Setup();
        TargetChanged();
    }
}

void OnboardingGuide::TargetChanged() {
    if (!m_Target) {
        return;
    }
    // `Init` fits the hole and aims the pointer itself, so nothing is left to do after it.
    if (!m_Placeholder) {
        Init();
        return;
    }
    FitHole();
    if (m_GuideImage) {
        m_GuideImage->SetObjectToFollow(m_Target, m_FolowObjectOffset);
    }
}

void OnboardingGuide::Init() {
    m_Placeholder = CreateSheet(GetTransform());
    // The guide's own last child stays above the darkness.
    m_Placeholder->GetTransform()->SetSiblingIndex(GetTransform()->ChildCount() - 2);

    const auto view = std::make_shared<FocusedRectView>();
    // The view gets its settings and listeners before it is added to the scene, so they are in
    // place from its first moment there.
    view->ScreenSetings = m_ScreenSettings;
    view->Alpha = m_Alpha;
    view->ZLayer = 0;
    view->PropagateClickOnArea = m_PropagateClickEvents;
    view->OnClickEvent.Subscribe(this, &OnboardingGuide::Click);
    view->OnClickOutsideEvent.Subscribe(this, &OnboardingGuide::OnOutsideClick);
    CreateSheet(m_Placeholder->GetTransform())->AddComponent(view);
    m_TutorialView = view;
    // `Init` may be called without a target; the hole is then made by the first `TargetChanged`.
    if (m_Target) {
        FitHole();
    }

    // Both are made after the view, as later children are drawn above earlier ones: the
    // description over the darkness, and the pointer over the description.
    if (m_WithDescription && m_DescriptionPrefab) {
        CreateDescription();
    }
    if (m_WithGuideImage && m_GuideImagePrefab) {
        CreateGuideImage();
    }
    // The overlay stands, so a later search for a target has all its retries again.
    m_Retries = 0;
}

void OnboardingGuide::CreateDescription() {
    m_DescriptionObject = Instantiate(m_DescriptionPrefab, m_Placeholder->GetTransform());
    m_DescriptionObject->GetTransform()->SetLocalScale(1);
    m_DescriptionObject->GetTransform()->SetLocalPosition(m_DescriptionLocalPopsition);
    // A prefab without a text leaves the label empty, and later changes of the text are then
    // skipped.
    if ((m_DescriptionLabel = m_DescriptionObject->GetComponentInChildren<Text>())) {
        m_DescriptionLabel->SetText(m_Description);
    }
}

void OnboardingGuide::CreateGuideImage() {
    const Ref<SceneObject> image = Instantiate(m_GuideImagePrefab, m_Placeholder->GetTransform());
    // A prefab may bring its own follower, which is then used instead of a second one.
    m_GuideImage = image->GetComponent<FollowComponent>();
    if (!m_GuideImage) {
        m_GuideImage = image->AddComponent<FollowComponent>();
    }
    m_GuideImage->FolowingTime = static_cast<float>(m_GuideAnimationTime);
    m_GuideImage->SetObjectToFollow(m_Target, m_FolowObjectOffset);
}

Rect OnboardingGuide::Hole() const {
    const Vector2 own = m_Target->Size(), delta = m_Target->SizeDelta();
    // Each axis without a positive size falls back on its size delta.
    const Vector2 size(own.x > 0 ? own.x : delta.x, own.y > 0 ? own.y : delta.y);
    const Vector3 scale = m_OverridenScale == Vector3() ? m_Target->LocalScale() : m_OverridenScale;
    // The position is that of the pivot, so the way from there to the middle is added: a target of
    // 200 by 100 with its pivot at (0, 0) gets (100, 50).
    const Vector2 centre = Vector2(m_TutorialView->GetTransform()->ToLocal(m_Target->Position())) +
                           (Vector2(0.5f) - m_Target->Pivot()) * size;
    // A mirrored target has a negative scale, which must not turn into a negative width or height.
    return {centre.x, centre.y, std::abs(scale.x) * size.x, std::abs(scale.y) * size.y};
}

void OnboardingGuide::FitHole() {
    // The area and the background are made once, at the first fit; later fits only move them.
    if (!m_TutorialView->ClickAbleArea()) {
        m_TutorialView->CreateClickAbleArea();
        m_TutorialView->CreateBackground();
    }
    m_TutorialView->SetRectangle(Hole());

    // A moving target is fitted again in many frames: its picture is looked for again only when it has gone.
    if (m_ImageOf != m_Target || !m_TargetImage || !m_TargetImage->GetSceneObject()->IsActive()) {
        m_ImageOf = m_Target;
        m_TargetImage = m_Target->GetComponentInChildren<Image>();
    }
    const Ref<Image>& own = m_TargetImage;
    // An override in force wins even if its sprite is empty. With neither an override nor a
    // picture in the target, the mask keeps the sprite it has.
    if (m_OwerideBlendGraphic) {
        m_TutorialView->ClickAbleAreaMask()->SetSprite(m_OwerideGraphic);
    } else if (own && own->GetSprite()) {
        m_TutorialView->ClickAbleAreaMask()->SetSprite(own->GetSprite());
    }
}

void OnboardingGuide::AfterEveryFrame() {
    // The hole is worked out in each frame, but the view is touched only when the result differs
    // from what it shows.
    if (m_ContinuosCheckRectPosition && m_TutorialView && m_Target && m_TutorialView->VisibleRect() != Hole()) {
        FitHole();
    }
}

void OnboardingGuide::SetAlpha(float alpha) {
    // Kept even without a view, as `Init` hands it to the one it builds.
    m_Alpha = alpha;
    if (m_TutorialView) {
        m_TutorialView->Alpha = alpha;
        m_TutorialView->RefershAlpha();
    }
}

void OnboardingGuide::Destroy() {
    // An empty placeholder is what tells `TargetChanged` to build again.
    if (const Ref<SceneObject> placeholder = std::exchange(m_Placeholder, nullptr)) {
        placeholder->Destroy();
    }
    m_TutorialView = nullptr;
}

} // namespace Zelkra
