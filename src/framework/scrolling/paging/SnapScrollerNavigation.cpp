/*
 * Keeps two step buttons and a row of dots in line with a SnapScroller. When the scroller has
 * counted its pages, the dots are rebuilt, one for each page, and the current page is marked.
 * Clicks on dots and buttons all pass through PointerClick, which moves the scroller and redraws
 * the state at once. A page turned by dragging is shown when the scroller raises OnGroupChanged.
 * Pointer::CreatePointer is a separate way to make a dot, and dots made by it are not tracked
 * here.
 */
#include "framework/scrolling/paging/SnapScrollerNavigation.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "framework/assets/IdTables.h"
#include "framework/scrolling/paging/SnapScroller.h"

using namespace Engine;

namespace Zelkra {

void Group::Describe(Class<Group>& type) {
    type.Field("Index", &Group::Index).Field("ExcludeFromPointers", &Group::ExcludeFromPointers);
}
ENGINE_CLASS(Group, Component);

void Pointer::Describe(Class<Pointer>& type) {
    type.Field("Group", &Pointer::Group)
        .Field("Index", &Pointer::Index)
        .Field("Image", &Pointer::m_Image)
        .Required("Graphics", &Pointer::m_Graphics)
        .Field("Button", &Pointer::m_Button);
}
ENGINE_CLASS(Pointer, Component);

// The new dot is not returned, and its Index stays as the template has it, so a caller that needs
// to tell dots apart does so through clickAction.
void Pointer::CreatePointer(int groupIndex, const Ref<SceneObject>& levelsGroup, const Ref<Pointer>& pointerPrefab,
                            const Ref<Transform>& pointersParent, std::function<void()> clickAction,
                            const Ref<Sprite>& defaultImage) {
    if (!levelsGroup || !pointerPrefab || !pointersParent) {
        return;
    }
    const Ref<Pointer> pointer = Instantiate(pointerPrefab, pointersParent);
    // Names count from 1 with two digits: index 0 gives "Pointer-01".
    pointer->GetSceneObject()->SetName(Format("Pointer-{0:D2}", groupIndex + 1));
    pointer->GetTransform()->SetLocalAngles({});
    pointer->GetTransform()->SetLocalScale(1);
    pointer->GetRect()->SetOffsets({}, {});
    pointer->Group = levelsGroup->GetComponent<Zelkra::Group>();
    if (clickAction) {
        // This comes on top of the dot's own Click handler, which WhenStarted adds, so one press
        // runs both.
        pointer->GetButton().OnClick.Subscribe(std::move(clickAction));
    }
    pointer->GetImage().SetAlpha(0.3f);
    if (defaultImage) {
        pointer->GetImage().SetSprite(defaultImage);
    }
}

void Pointer::SetState(bool current) {
    GetImage().SetSprite(m_Graphics->GetGraphic(current));
}

void Pointer::WhenStarted() {
    GetButton().OnClick.Subscribe(this, &Pointer::Click);
}

// Without an assigned image the search runs again on each call, and it must find one on the object
// or below it.
Image& Pointer::GetImage() const {
    return m_Image ? *m_Image : *GetComponentInChildren<Image>();
}

Button& Pointer::GetButton() const {
    return m_Button ? *m_Button : *GetComponentInChildren<Button>();
}

void SnapScrollerNavigation::Describe(Class<SnapScrollerNavigation>& type) {
    type.Field("NextButton", &SnapScrollerNavigation::m_NextButton)
        .Field("PreviousButton", &SnapScrollerNavigation::m_PreviousButton)
        .Field("UsePointers", &SnapScrollerNavigation::m_UsePointers)
        .Field("PointerPrefab", &SnapScrollerNavigation::m_PointerPrefab)
        .Field("PointerParent", &SnapScrollerNavigation::m_PointerParent)
        .Field("SnapScroller", &SnapScrollerNavigation::m_SnapScroller)
        .Method("NextClick", &SnapScrollerNavigation::NextClick)
        .Method("PreviousClick", &SnapScrollerNavigation::PreviousClick);
}
ENGINE_CLASS(SnapScrollerNavigation, Component);

void SnapScrollerNavigation::WhenCreated() {
    m_SnapScroller = m_SnapScroller ? m_SnapScroller : GetComponent<SnapScroller>();
    // Subscribed here and not in WhenStarted, because the scroller may raise this event in its own
    // WhenStarted, which could run first.
    m_SnapScroller->OnInitialised.Subscribe(this, &SnapScrollerNavigation::RefreshNavigation);
}

void SnapScrollerNavigation::WhenStarted() {
    m_SnapScroller->OnGroupChanged.Subscribe(this, &SnapScrollerNavigation::OnGroupChanged);
    if (m_NextButton) {
        m_NextButton->OnClick.Subscribe(this, &SnapScrollerNavigation::NextClick);
    }
    if (m_PreviousButton) {
        m_PreviousButton->OnClick.Subscribe(this, &SnapScrollerNavigation::PreviousClick);
    }
}

void SnapScrollerNavigation::RefreshNavigation() {
    ClearPointers();
    if (m_UsePointers) {
        InitializePointers();
    }
    // Comes last, since it marks the current page on the dots just made.
    OnGroupChanged();
}

// Empties the whole parent, including children that were not made here, so nothing else should be
// kept under it. The list is cleared too, so that OnGroupChanged does not reach destroyed dots.
void SnapScrollerNavigation::ClearPointers() {
    if (m_PointerParent) {
        for (const Ref<Transform>& child : m_PointerParent->Children()) {
            child->GetSceneObject()->Destroy();
        }
    }
    m_Pointers.clear();
}

void SnapScrollerNavigation::InitializePointers() {
    for (int page = 0; page < m_SnapScroller->ScrollObjectsCount(); ++page) {
        const Ref<Pointer> pointer = m_Pointers.emplace_back(Instantiate(m_PointerPrefab, m_PointerParent));
        // The index is what the dot sends back when clicked and what OnGroupChanged compares with
        // the current page.
        pointer->Index = page;
        pointer->OnPointerClick.Subscribe(this, &SnapScrollerNavigation::PointerClick);
    }
}

void SnapScrollerNavigation::OnGroupChanged() {
    const int current = m_SnapScroller->CurrentGroup();
    if (m_PreviousButton) {
        m_PreviousButton->SetInteractable(current != 0);
    }
    if (m_NextButton) {
        // With 3 pages Next is off on page 2. With none the test is 0 < -1, so both buttons are
        // off.
        m_NextButton->SetInteractable(current < m_SnapScroller->ScrollObjectsCount() - 1);
    }
    for (const Ref<Pointer>& pointer : m_Pointers) {
        pointer->SetState(pointer->Index == current);
    }
}

void SnapScrollerNavigation::PointerClick(int index) {
    m_SnapScroller->GoToGroup(index);
    // The scroller has changed its index already, so the dots and buttons switch now and not at
    // the end of the glide. An index out of range leaves the page, and so the display, as it was.
    OnGroupChanged();
}

void SnapScrollerNavigation::NextClick() {
    PointerClick(m_SnapScroller->CurrentGroup() + 1);
}

void SnapScrollerNavigation::PreviousClick() {
    PointerClick(m_SnapScroller->CurrentGroup() - 1);
}

} // namespace Zelkra
