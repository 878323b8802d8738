/*
 * Aims the guide at one target after another and lays out what surrounds the hole. Both
 * `SetTarget` overloads end in `Aim`, which drops the extra masks, sets the shape and lets the
 * base class build or refit the overlay. The description, its label and the pointer exist only
 * once that overlay is built, so the setters for them do nothing before the first target.
 * `KeepDescriptionClear` measures the hole, masks and pointer as they stand, and so belongs after
 * all of these are placed. Presses are passed on as events unless something outside the guide took
 * them.
 */
#include "framework/tutorial/OnBoardingGuidePrefab.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "framework/components/FocusedRectView.h"
#include "framework/components/motion/FollowComponent.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;

namespace Zelkra {
namespace {

Ref<SceneObject> CreateMask(const ImageMask& mask, const Ref<Transform>& hole) {
    const Image& model = *mask.Image;
    const Ref<SceneObject> object = SceneObject::CreateRect("mask", hole);
    const Ref<RectTransform> rect = object->GetRect();
    // Pivot and size come from the model first, since the position set below is that of the pivot.
    rect->SetPivot(model.GetRect()->Pivot());
    rect->SetSize(model.GetRect()->Size());
    // By way of the screen, as the model may lie on another canvas.
    rect->SetLocalPosition({ScreenToLocal(*hole, LocalToScreen(*model.GetTransform())), 0});
    rect->SetLocalScale(mask.Scale);
    rect->SetAsFirstSibling();

    const Ref<Image> image = object->AddComponent<Image>();
    image->SetSliced(model.IsSliced());
    image->SetFillMode(model.GetFillMode());
    image->SetFillAmount(model.FillAmount());
    image->SetKeepAspect(model.KeepsAspect());
    image->SetColor(model.GetColor().WithAlpha(1)); // A faint one would mark nothing.
    image->SetSprite(mask.OvverideSprite);
    image->SetMaterial(Content::Get<Material>("MaskMaterial"));
    // A mask is only a picture and must not take the press meant for what lies beneath.
    image->SetCatchesPointer(false);
    return object;
}

} // namespace

void OnBoardingGuidePrefab::Describe(Class<OnBoardingGuidePrefab>& type) {
    type.Field("NextButton", &OnBoardingGuidePrefab::m_NextButton);
}
ENGINE_CLASS(OnBoardingGuidePrefab, OnboardingGuide);

void OnBoardingGuidePrefab::SetTarget(Ref<RectTransform> target) {
    // Once a call has brought its own sprite, the shape saved before it is used again; until then
    // the present fields are that shape.
    Aim(std::move(target), m_OwnOverride.value_or(Override{m_OwerideBlendGraphic, m_OwerideGraphic}));
}

void OnBoardingGuidePrefab::SetTarget(Ref<RectTransform> target, Ref<Sprite> overideGraphic) {
    // Saved only once. At a second override the fields already hold the first one's sprite, and
    // saving them would lose the guide's own shape.
    if (!m_OwnOverride) {
        m_OwnOverride = Override{m_OwerideBlendGraphic, m_OwerideGraphic};
    }
    Aim(std::move(target), {true, std::move(overideGraphic)});
}

void OnBoardingGuidePrefab::Aim(Ref<RectTransform> target, const Override& shape) {
    // The masks belong to the previous target. The shape has to be in its fields before
    // `TargetChanged`, which reads them when it fits the hole.
    CelearMultipleMasks();
    m_OwerideBlendGraphic = shape.InForce;
    m_OwerideGraphic = shape.Graphic;
    m_Target = std::move(target);
    TargetChanged();
}

bool OnBoardingGuidePrefab::HasLostItsTarget() const {
    // `WasSet` tells a destroyed target from one that was never given: both are empty, but only
    // the first is lost. A guide that is itself switched off reports no loss.
    return IsActiveAndEnabled() && m_Target.WasSet() && !(m_Target && m_Target->GetSceneObject()->IsActive());
}

void OnBoardingGuidePrefab::SetMultipleMasks(const std::vector<ImageMask>& masks) {
    if (!m_TutorialView) {
        return;
    }
    const Ref<Image>& hole = m_TutorialView->ClickAbleAreaMask();
    hole->SetEnabled(false);
    for (const ImageMask& mask : masks) {
        if (mask.Image) {
            m_MultipleMasks.push_back(CreateMask(mask, hole->GetTransform()));
        }
    }
}

void OnBoardingGuidePrefab::CelearMultipleMasks() {
    if (m_TutorialView) {
        m_TutorialView->ClickAbleAreaMask()->SetEnabled(true);
    }
    // The list is emptied before anything is destroyed. The masks are children of the hole, so
    // some may have gone already with the overlay.
    for (const Ref<SceneObject>& mask : std::exchange(m_MultipleMasks, {})) {
        if (mask) {
            mask->Destroy();
        }
    }
}

void OnBoardingGuidePrefab::SetDescription(std::string descritpion, int textSize) {
    if (m_DescriptionLabel) {
        m_DescriptionLabel->SetText(std::move(descritpion));
        m_DescriptionLabel->SetFontSize(static_cast<float>(textSize));
    }
}

void OnBoardingGuidePrefab::SetDescriptionPosition(Vector3 position) {
    if (m_DescriptionObject) {
        m_DescriptionObject->GetRect()->SetAnchoredPosition(position);
    }
}

void OnBoardingGuidePrefab::ShowNextButton(bool show) {
    MonoExtensions::SetActive(m_NextButton, show);
}

void OnBoardingGuidePrefab::SetNextButtoPosition(Vector3 position) {
    if (m_NextButton) {
        m_NextButton->GetTransform()->SetLocalPosition(position);
    }
}

void OnBoardingGuidePrefab::KeepDescriptionClear(const std::vector<Rect>& inSight) {
    if (!m_DescriptionObject || !m_TutorialView || !m_TutorialView->ClickAbleArea()) {
        return;
    }
    // All in the units of the screen. What it talks about stays in sight at any cost; the rest as far as it can.
    constexpr float Gap = 12, Step = 16, Foremost = 1000;
    // Widens an area by the gap on each side: one from 100 to 200 is kept clear from 88 to 212.
    const auto around = [](const RectTransform& rect) {
        const Rect area = ScreenRect(rect);
        return Rect::Between(area.Min() - Gap, area.Max() + Gap);
    };
    std::vector<std::pair<Rect, float>> keep;
    keep.emplace_back(around(*m_TutorialView->ClickAbleArea()->GetRect()), Foremost);
    for (const Ref<SceneObject>& mask : m_MultipleMasks) {
        if (mask) {
            keep.emplace_back(around(*mask->GetRect()), Foremost);
        }
    }
    if (m_GuideImage && m_GuideImage->IsActiveAndEnabled()) {
        for (const Ref<Image>& hand : m_GuideImage->GetComponentsInChildren<Image>()) {
            keep.emplace_back(around(*hand->GetRect()), Foremost);
        }
    }
    for (const Rect& area : inSight) {
        keep.emplace_back(Rect::Between(area.Min() - Gap, area.Max() + Gap), 1.0f);
    }

    // The description and the visible plates of the button count as one rectangle, so that they
    // are moved as a block and keep their places to each other.
    Rect bubble = ScreenRect(*m_DescriptionObject->GetRect());
    if (m_NextButton && m_NextButton->GetSceneObject()->IsActive()) {
        for (const Ref<Image>& plate : m_NextButton->GetComponentsInChildren<Image>()) {
            const Rect area = ScreenRect(*plate->GetRect());
            bubble = Rect::Between(glm::min(bubble.Min(), area.Min()), glm::max(bubble.Max(), area.Max()));
        }
    }
    const Rect screen = Screen::SafeArea();
    const Rect within = Rect::Between(screen.Min() + Gap, screen.Max() - Gap);
    const auto shared = [](const Rect& one, const Rect& other) {
        const Vector2 overlap = glm::min(one.Max(), other.Max()) - glm::max(one.Min(), other.Min());
        // Both sides have to be tested, as two negative ones would multiply to a positive area.
        return overlap.x > 0 && overlap.y > 0 ? overlap.x * overlap.y : 0.0f;
    };
    const auto covered = [&](Vector2 shift) {
        const Rect moved{bubble.X + shift.x, bubble.Y + shift.y, bubble.Width, bubble.Height};
        // What sticks out of the screen costs as much as covering the hole. Ten square units
        // outside cost 10,000, the same as hiding 10,000 square units of an `inSight` area.
        float cost = (moved.Width * moved.Height - shared(moved, within)) * Foremost;
        for (const auto& [area, weight] : keep) {
            cost += shared(moved, area) * weight;
        }
        return cost;
    };

    // The shifts that bring the block to the near and to the far border. If it is larger than the
    // screen, `least` exceeds `most` and the loops do not run on that axis.
    const Vector2 least = within.Min() - bubble.Min(), most = within.Max() - bubble.Max();
    Vector2 best;
    float bestCost = covered(best);
    // At no cost the description stays exactly where it was put.
    if (bestCost <= 0) {
        return;
    }
    // Rounding up to a multiple of the step keeps the first shift inside the border: a least shift
    // of -88 gives -5.5 steps, so the search starts at -80.
    for (float y = std::ceil(least.y / Step) * Step; y <= most.y; y += Step) {
        for (float x = std::ceil(least.x / Step) * Step; x <= most.x; x += Step) {
            const Vector2 shift(x, y);
            const float cost = covered(shift);
            // Among places of equal cost the shortest shift wins, which keeps the description near
            // its given place.
            if (cost < bestCost || (cost == bestCost && glm::length(shift) < glm::length(best))) {
                best = shift;
                bestCost = cost;
            }
        }
    }
    // The description and the next button lie in spaces of their own.
    const auto move = [&](const Ref<Transform>& object) {
        const Ref<Transform> parent = object->Parent();
        const Vector2 from = LocalToScreen(*object);
        // The difference of two converted points leaves only the shift, without the parent's own
        // position. Under a parent drawn at twice its size, 32 units of the screen become 16.
        const Vector2 to = ScreenToLocal(*parent, from + best) - ScreenToLocal(*parent, from);
        object->SetLocalPosition(object->LocalPosition() + Vector3(to, 0));
    };
    move(m_DescriptionObject->GetTransform());
    // Moved even while hidden, so that it is in its place beside the description when it is shown
    // later.
    if (m_NextButton) {
        move(m_NextButton->GetTransform());
    }
}

void OnBoardingGuidePrefab::SetGuidImageTarget(Ref<Transform> target) {
    if (m_GuideImage) {
        m_GuideImage->SetObjectToFollow(std::move(target));
    }
}

void OnBoardingGuidePrefab::Refresh() {
    // Zero means no offset and the target's own scale. The hole is not refitted here.
    m_FolowObjectOffset = m_OverridenScale = {};
    SetAlpha(m_Alpha);
}

void OnBoardingGuidePrefab::OnClick() {
    if (!IsCovered()) {
        OnClickEvent.Raise(m_Target);
    }
}

void OnBoardingGuidePrefab::OnOutsideClick() {
    if (!IsCovered()) {
        OnOutsideClickEvent.Raise(m_Target);
    }
}

bool OnBoardingGuidePrefab::IsCovered() const {
    // Without a press in this frame nothing can cover the guide, so a click made by code goes
    // through. If clicks are to reach what lies beneath, an object outside the guide is expected
    // under the pointer and does not count as a cover.
    const Ref<SceneObject> pressed = Input::PointerWentDown() ? Input::ObjectUnderPointer() : nullptr;
    return pressed && !m_PropagateClickEvents && !pressed->GetTransform()->IsChildOf(*GetTransform());
}

} // namespace Zelkra
