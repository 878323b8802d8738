/*
 * Divides the scroll view's normalized range into pages and shows a matching picture on every
 * layer. When the position leaves the current page's interval, the new page's picture goes onto
 * the hidden graphics, and a cross-fade then makes those the visible ones. Within a page, the
 * layers can also slide by the share of it that has passed. `WhenStarted` must have worked out the
 * page's share before positions can be handled, so it subscribes only after that.
 */
#include "framework/scrolling/paging/BackgroundScroller.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void ScrollableMonoBackground::Describe(Class<ScrollableMonoBackground>& type) {
    type.Required("BackgroundFront", &ScrollableMonoBackground::m_BackgroundFront)
        .Required("BackgroundBack", &ScrollableMonoBackground::m_BackgroundBack)
        .Required("ScrollSprites", &ScrollableMonoBackground::m_ScrollSprites)
        .Field("MoveSpeed", &ScrollableMonoBackground::m_MoveSpeed)
        .Field("FadeTime", &ScrollableMonoBackground::m_FadeTime)
        .Field("Opacity", &ScrollableMonoBackground::m_Opacity);
}
ENGINE_CLASS(ScrollableMonoBackground, Component);

void ScrollableMonoBackground::WhenStarted() {
    m_Front = true;
    Visible().DOFade(m_Opacity, 0);
    Hidden().DOFade(0, 0);
}

int ScrollableMonoBackground::TrimIndex(int page) const {
    // With three lists, page 4 uses list 1. The lower bound of 1 avoids a division by zero; with
    // no lists the result is 0, and the callers' `at` then throws.
    return std::abs(page % std::max(CountOf(m_ScrollSprites), 1));
}

void ScrollableMonoBackground::FadeSwitch() {
    Visible().DOFade(0, m_FadeTime);
    Hidden().DOFade(m_Opacity, m_FadeTime);
    // The roles swap only after both fades have started, as `Visible()` and `Hidden()` choose by
    // this flag.
    m_Front = !m_Front;
}

void ScrollableMonoBackground::Move(Vector2 slide, float shift) const {
    // Both graphics move, so the picture that is fading out keeps sliding along with the one that
    // replaces it.
    m_BackgroundFront->MoveGraphic(slide, m_MoveSpeed, shift);
    m_BackgroundBack->MoveGraphic(slide, m_MoveSpeed, shift);
}

void BackgroundScroller::Describe(Class<BackgroundScroller>& type) {
    type.Field("HorizontalScroll", &BackgroundScroller::m_HorizontalScroll)
        .Field("VerticalScroll", &BackgroundScroller::m_VerticalScroll)
        .Field("MoveBackgorunds", &BackgroundScroller::m_MoveBackgorunds)
        .Field("ContainerSizeShift", &BackgroundScroller::m_ContainerSizeShift)
        .Field("Backgrounds", &BackgroundScroller::m_Backgrounds)
        .Required("Count", &BackgroundScroller::m_Count)
        .Required("ItemSize", &BackgroundScroller::m_ItemSize)
        .Field("CurrentIndex", &BackgroundScroller::m_CurrentIndex);
}
ENGINE_CLASS(BackgroundScroller, Component);

void BackgroundScroller::WhenStarted() {
    ScrollView& view = *GetComponent<ScrollView>();
    const RectTransform& content = *view.GetContent();
    const bool parentContains = view.Viewport() != GetRect() || GetRect()->SizeDelta() == content.SizeDelta();
    const int axis = m_HorizontalScroll ? 0 : 1;
    const float inView = (parentContains ? GetTransform()->Parent()->GetRect() : GetRect())->Size()[axis];
    // Content that doesn't exceed the view has no way to scroll, so nothing is subscribed and
    // `m_Step` is never used as a divisor while 0. With content of 3000, 1000 in view and pages of
    // 1000, the way is 2000, and both shares are 0.5.
    if (const float way = content.SizeDelta()[axis] - inView; way > 0 && m_ItemSize > 0) {
        m_Step = static_cast<float>(m_ItemSize) / way;
        m_Shift = inView / way;
        view.OnValueChanged.Subscribe(this, &BackgroundScroller::OnIndexChanged);
    }
    for (const auto& layer : m_Backgrounds) {
        layer->SetVisbleIndex(m_CurrentIndex);
    }
}

Vector2 BackgroundScroller::GetSliderInterval() const {
    // With a step of 0.25 and a shift of 0.1, page 2 spans 0.4 to 0.65. Page 0 would start at
    // -0.1, so its start is raised to 0, while its end stays at 0.15, where page 1 begins.
    const float start = m_Step * static_cast<float>(m_CurrentIndex) - (m_ContainerSizeShift ? m_Shift : 0);
    return {std::max(start, 0.0f), start + m_Step};
}

void BackgroundScroller::OnIndexChanged(Vector2 position) {
    const Vector2 drives(m_HorizontalScroll, m_VerticalScroll);
    for (const int axis : {0, 1}) {
        if (drives[axis] == 0) {
            continue;
        }
        // Beyond either end of the range the whole update is dropped, sliding included.
        if (position[axis] < 0 || position[axis] > 1) {
            return;
        }
        if (position[axis] >= GetSliderInterval().y) {
            // The picture must be on the hidden graphics before the fade swaps the roles. One
            // event turns a single page here, however far the position has jumped.
            NextObject();
            FadeSwitch();
        }
        if (position[axis] < GetSliderInterval().x) {
            Previousobject();
            FadeSwitch();
        }
    }
    if (m_MoveBackgorunds) {
        for (const auto& layer : m_Backgrounds) {
            // At 0.6, in a page that starts at 0.5 with a step of 0.5, the share passed is 0.2.
            // `drives` zeroes the axis that isn't in use.
            layer->Move(drives * (position - GetSliderInterval().x) / m_Step, m_Shift);
        }
    }
}

void BackgroundScroller::Prepare(int page) {
    m_CurrentIndex = page;
    for (const auto& layer : m_Backgrounds) {
        layer->SetHiddenIndex(page);
    }
}

void BackgroundScroller::FadeSwitch() {
    for (const auto& layer : m_Backgrounds) {
        layer->FadeSwitch();
    }
}

} // namespace Zelkra
