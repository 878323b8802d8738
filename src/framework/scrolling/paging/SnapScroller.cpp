/*
 * Glides a list's content to a whole page and keeps the index of that page. Init counts the pages
 * first, because GoToGroup checks its index against that count. GoToGroup then sets the index and
 * records where the glide starts. That optional position doubles as the running flag: while it
 * holds a value, every frame moves the content closer to the page. Arrival, or the start of a
 * drag, empties it and reports the page.
 */
#include "framework/scrolling/paging/SnapScroller.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/EventTrigger.h"

using namespace Engine;

namespace Zelkra {

void SnapScroller::Describe(Class<SnapScroller>& type) {
    type.Field("LerpSpeed", &SnapScroller::m_LerpSpeed)
        .Field("VelocityForSnap", &SnapScroller::m_VelocityForSnap)
        .Field("SnapTreshold", &SnapScroller::m_SnapTreshold)
        .Field("ScrollDetails", &SnapScroller::m_ScrollDetails)
        .Field("ScrollItemDetails", &SnapScroller::m_ScrollItemDetails)
        .Field("InfinityScroller", &SnapScroller::m_InfinityScroller)
        .Field("OnGroupChanged", &SnapScroller::OnGroupChanged)
        .Method("GoToGroup", &SnapScroller::GoToGroup)
        .Method("NextGroup", &SnapScroller::NextGroup)
        .Method("PreviousGroup", &SnapScroller::PreviousGroup);
}
ENGINE_CLASS(SnapScroller, Component);

void SnapScroller::WhenCreated() {
    m_ScrollDetails = m_ScrollDetails ? m_ScrollDetails : GetComponent<ScrollerDetails>();
    m_ScrollItemDetails = m_ScrollItemDetails ? m_ScrollItemDetails : GetComponent<ScrollerItemDetails>();
    m_InfinityScroller = m_InfinityScroller ? m_InfinityScroller : GetComponent<InfinityScrollView>();
}

void SnapScroller::WhenStarted() {
    if (const auto trigger = GetComponent<EventTrigger>()) {
        trigger->BeginDrag.Subscribe(this, &SnapScroller::OnDragBegin);
        trigger->EndDrag.Subscribe(this, &SnapScroller::OnDragEnd);
    }
    // An InfinityScrollView that is not ready calls Init later, with the index that its event
    // carries.
    if (m_InfinityScroller && !m_InfinityScroller->IsInitialized()) {
        m_InfinityScroller->OnInitialised.Subscribe(this, &SnapScroller::Init);
    } else {
        Init(0);
    }
}

int SnapScroller::GetObjectsCount() const {
    return m_InfinityScroller ? m_InfinityScroller->TotalNumberItem() + m_ScrollItemDetails->SkipItems()
                              : m_ScrollDetails->Content->ChildCount();
}

void SnapScroller::Init(int index) {
    m_ScrollObjectsCount = GetObjectsCount();
    // With no pages this does nothing, yet OnInitialised still follows, so listeners can clear
    // what they show.
    GoToGroup(index);
    OnInitialised.Raise();
}

void SnapScroller::GoToGroup(int index) {
    if (index < 0 || index >= m_ScrollObjectsCount) {
        return;
    }
    // The index changes before the content moves, so two quick NextGroup calls from page 1 head
    // for page 3.
    m_CurrentIndex = index;
    m_TempAnchoredPostion = m_ScrollDetails->Content->AnchoredPosition();
    if (m_InfinityScroller) {
        m_InfinityScroller->ForceReload(index);
    }
}

void SnapScroller::EveryFrame() {
    if (m_TempAnchoredPostion) {
        SnapToGroup();
    }
}

void SnapScroller::SnapToGroup() {
    const Vector2 target = Calculations().CalculateAnchorPosition(m_CurrentIndex, m_ScrollObjectsCount, true);
    // Each step starts from the last result, so the glide slows as it nears. At speed 50 and 60
    // frames a second a step covers about 0.83 of the way: 100 units shrink to 17, then to 3,
    // which is within the threshold of 5 and lands exactly on the target.
    m_TempAnchoredPostion = Lerp(*m_TempAnchoredPostion, target, m_LerpSpeed * Time::Delta());
    const bool arrived = glm::distance(*m_TempAnchoredPostion, target) <= m_SnapTreshold;
    m_ScrollDetails->Content->SetAnchoredPosition(arrived ? target : *m_TempAnchoredPostion);
    if (arrived) {
        DisableLerping();
    }
}

void SnapScroller::DisableLerping() {
    m_ScrollDetails->ScrollRect->StopMovement();
    // Emptied before the event, so that a listener may call GoToGroup and its new glide survives.
    m_TempAnchoredPostion.reset();
    OnGroupChanged.Raise(m_CurrentIndex);
}

void SnapScroller::OnDragEnd() {
    // OnDragBegin ended the earlier glide, so one that runs now was asked for during the drag and
    // keeps its target.
    if (m_TempAnchoredPostion) {
        return;
    }
    const float velocity = m_ScrollDetails->GetVelocity();
    m_ScrollDetails->ScrollRect->StopMovement();
    if (velocity > m_VelocityForSnap) {
        NextGroup();
    } else if (velocity < -m_VelocityForSnap) {
        PreviousGroup();
    } else {
        GoToGroup(Calculations().GetAnchorBasedIndex(m_ScrollObjectsCount, true));
    }
}

} // namespace Zelkra
