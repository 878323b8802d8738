/*
 * Shows a long list with at most m_ItemGenerate row objects, moving them along as the content
 * scrolls. Setup creates or reuses the objects in m_ListItem, and m_ArrayCurrent maps each row
 * index to the object that shows it, or null. OnScrollChange turns the content's position into a
 * first row, then moves one object from end to end or rebuilds the window through ForceReload.
 * Both ways end in Assign, which names, places and reloads the object. Skip items take up slots
 * between the rows, so a row's index and its slot can differ.
 */
#include "framework/scrolling/InfinityScrollView.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Screen.h"
#include "framework/core/helpers/InstantiateInactive.h"
#include "framework/scrolling/InfinityItems.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr float PullBackSeconds = 1;
/// How much of what lies past the lock stays in sight, in a row and in a column.
constexpr Vector2 LockedGlimpse{100, 150};

// The name also records which row an object shows: FixFastReload compares it to find stale ones.
std::string RowName(int index) {
    return "item_" + ToText(index);
}

} // namespace

void InfinityScrollView::Describe(Class<InfinityScrollView>& type) {
    type.Field("LocationType", &InfinityScrollView::m_LocationType)
        .Field("OverrideX", &InfinityScrollView::m_OverrideX)
        .Field("OverrideY", &InfinityScrollView::m_OverrideY)
        .Field("ItemGenerate", &InfinityScrollView::m_ItemGenerate)
        .Field("TotalNumberItem", &InfinityScrollView::m_TotalNumberItem)
        .Field("LockIndex", &InfinityScrollView::m_LockIndex)
        .Field("SetupOnAwake", &InfinityScrollView::m_SetupOnAwake)
        .Field("ScrollerDetails", &InfinityScrollView::m_ScrollerDetails)
        .Field("ScrollItemDetails", &InfinityScrollView::m_ScrollItemDetails);
}
ENGINE_CLASS(InfinityScrollView, Component);

Ref<ScrollerDetails> InfinityScrollView::GetScrollerDetails() const {
    return m_ScrollerDetails ? m_ScrollerDetails : GetComponent<ScrollerDetails>();
}

Ref<ScrollerItemDetails> InfinityScrollView::ScrollItemDetails() const {
    return m_ScrollItemDetails ? m_ScrollItemDetails : GetComponent<ScrollerItemDetails>();
}

void InfinityScrollView::WhenCreated() {
    Connect();
    if (m_SetupOnAwake) {
        Setup();
    }
}

// Runs its body once. The methods that move or size the content call it too, so they work even
// before WhenCreated.
void InfinityScrollView::Connect() {
    if (std::exchange(m_Connected, true)) {
        return;
    }
    m_ScrollerDetails = GetScrollerDetails();
    m_ScrollItemDetails = ScrollItemDetails();
    m_ScrollerDetails->Apply();
    m_ScrollItemDetails->Apply();
    m_ScrollerDetails->ScrollRect->OnValueChanged.Subscribe(this, &InfinityScrollView::OnScrollChange);

    // A template that stands in the list would show as a row of its own.
    if (const auto& row = m_ScrollItemDetails->ItemReference; row && row->GetTransform()->IsChildOf(*Content())) {
        row->SetActive(false);
    }
}

void InfinityScrollView::Setup(int numberItem) {
    m_TotalNumberItem = std::max(numberItem, 0);
    Setup();
}

void InfinityScrollView::Setup() {
    Connect();
    Calculations().SetTotalSize(m_TotalNumberItem);
    // Forgets the old mapping, while the objects in m_ListItem are kept. With 8 to generate and 3
    // rows, 3 objects are active and any others are switched off.
    m_ArrayCurrent.assign(m_TotalNumberItem, nullptr);

    const int shown = std::min(m_ItemGenerate, m_TotalNumberItem);
    for (int index = 0; index < shown; ++index) {
        if (index == std::ssize(m_ListItem)) {
            m_ListItem.push_back(CreateScrollItem(index));
        }
        m_ListItem[index]->SetActive(true);
        Assign(m_ListItem[index], index);
    }
    for (int spare = shown; spare < std::ssize(m_ListItem); ++spare) {
        m_ListItem[spare]->SetActive(false);
    }
    // Has to be set before the ForceReload below, which does nothing until then.
    m_IsInit = true;
    SetupSkipItems();

    // The content may still be scrolled to where it was.
    m_CacheOld = -1;
    // The loop above showed the rows from 0, so only a content scrolled further needs another
    // pass.
    if (const int first = GetIndexRejectSkip(GetCurrentIndex()); first > 0) {
        ForceReload(first);
    }

    OnInitialised.Raise(0);
    // Slides asked for before the first setup run now, once each.
    for (const auto& slide : std::exchange(m_WaitingSlides, {})) {
        slide();
    }
}

void InfinityScrollView::Deinit() {
    Tweens::Kill(Content());
}

// The copy stays inactive until Setup activates it. WhenItemInstantiated must come before the
// first Reload: a DynamicInfinityScrollItem throws if it has no load function by then.
Ref<SceneObject> InfinityScrollView::CreateScrollItem(int index) {
    const Ref<SceneObject> item =
        InstantiateInactive(m_ScrollItemDetails->ItemReference->GetTransform(), Content())->GetSceneObject();
    item->SetName(RowName(index));
    item->GetTransform()->SetLocalScale(1);
    WhenItemInstantiated(*item);
    OnScrollItemInstantiated.Raise(item);
    Calculations().SetupObjectAnchors(*item);
    return item;
}

void InfinityScrollView::SetupSkipItems() {
    // Skip items without an override location take the first row's position across the list.
    const Vector2 across = m_ListItem.empty() ? Vector3() : m_ListItem.front()->GetTransform()->LocalPosition();
    int placed = 0;
    for (auto& [index, object] : m_ScrollItemDetails->CustomSkipItems) {
        if (!object) {
            continue;
        }
        if (!object->IsActive() && !object->GetTransform()->IsChildOf(*Content())) {
            // The copy replaces the entry, so a second Setup finds it already in the content and
            // does not copy it again.
            object = Instantiate(object, Content());
            object->SetActive(true);
        }
        object->GetTransform()->SetParent(Content(), Keep::LocalPlacement);
        Calculations().SetupObjectAnchors(*object);
        // Each item is pushed on by those placed before it: indexes 2 and 5 among 10 rows get
        // slots 2 and 1 + 5 = 6. An index past the end counts as the end.
        Place(*object, placed++ + std::min(index, m_TotalNumberItem), across);
    }
}

void InfinityScrollView::Place(SceneObject& object, int slot, Vector2 own) const {
    const Ref<ScrollerDetails> list = GetScrollerDetails();
    Vector2 position =
        m_LocationType == DetemineLocationType::OverrideLocation ? Vector2(m_OverrideX, m_OverrideY) : own;
    // Only the coordinate along the scroll axis comes from the slot: with an ItemSize of 100 and a
    // Sign of 1, slot 3 lies at -300.
    position[list->Axis()] = -list->Sign() * ScrollItemDetails()->ItemSize * static_cast<float>(slot);
    object.GetTransform()->SetLocalPosition({position, 0});
}

void InfinityScrollView::Assign(const Ref<SceneObject>& object, int index) {
    m_ArrayCurrent.at(index) = object;
    Reload(*object, index);
}

void InfinityScrollView::Reload(SceneObject& object, int indexReload) {
    object.SetName(RowName(indexReload));
    Place(object, GetLocaltionWithSkip(indexReload), object.GetTransform()->LocalPosition());
    if (const auto item = object.GetComponent<InfinityBaseItem>()) {
        item->Reload(this, indexReload);
    }
}

Ref<SceneObject> InfinityScrollView::GetItem(int index) const {
    return index >= 0 && index < std::ssize(m_ArrayCurrent) ? m_ArrayCurrent[index] : nullptr;
}

int InfinityScrollView::GetCurrentIndex() const {
    return Calculations().GetAnchorBasedIndex(m_TotalNumberItem, false);
}

// Turns a slot into a row by taking off the skip items before it: slot 5 with one skip item gives
// row 4. Never below 0.
int InfinityScrollView::GetIndexRejectSkip(int index) const {
    return std::max(index - ScrollItemDetails()->SkipItemsUpTo(index), 0);
}

int InfinityScrollView::GetLocaltionWithSkip(int index) const {
    return index + ScrollItemDetails()->SkipItemsUpTo(index);
}

Vector2 InfinityScrollView::GetAnchoredPosition(int index, float shift) const {
    return Calculations().CalculateAnchorPosition(index, m_TotalNumberItem, shift, false);
}

float InfinityScrollView::GetContentSize() const {
    return Content()->Size().y;
}

void InfinityScrollView::SetCurrentIndex(int index) {
    if (index >= 0 && index < m_TotalNumberItem) {
        Connect();
        Content()->SetAnchoredPosition(GetAnchoredPosition(index));
        // Checks the window at the wanted row first, then InternalReload checks it at the row that
        // the content's real position gives. An index out of range changes nothing.
        FixFastReload(index);
        InternalReload();
    }
}

void InfinityScrollView::SlideFrom(int fromIndex, int toIndex, float animationTime) {
    Connect();
    Content()->SetAnchoredPosition(GetAnchoredPosition(fromIndex));
    ScrollTo(toIndex, animationTime);
}

void InfinityScrollView::ScrollTo(int toIndex, float animationTime, float shift, std::function<void()> onCompleted) {
    Connect();
    // Ends an earlier move, so that two do not pull at the same content.
    Tweens::Kill(Content());
    Tweens::AnchoredMove(Content(), GetAnchoredPosition(toIndex, shift), animationTime)
        .SetOwner(this)
        .OnComplete([this, toIndex, onCompleted] {
            // Stops leftover scrolling, which would carry the content past the target.
            m_ScrollerDetails->ScrollRect->StopMovement();
            FixFastReload(toIndex);
            InternalReload();
            if (onCompleted) {
                onCompleted();
            }
        });
}

void InfinityScrollView::SlideTo(int toIndex, float animationTime, float shift, std::function<void()> onCompleted) {
    const auto slide = [=, this] { ScrollTo(toIndex, animationTime, shift, onCompleted); };
    if (m_IsInit) {
        slide();
    } else {
        m_WaitingSlides.emplace_back(slide);
    }
}

// Shortens the content to end after the given row: index 4 leaves room for 5 rows. Setup sizes it
// for all rows again, so call this afterwards.
void InfinityScrollView::SetLockIndex(int index) {
    Connect();
    Calculations().SetTotalSize(index + 1);
}

void InfinityScrollView::InternalReload() {
    FixFastReload(GetIndexRejectSkip(GetCurrentIndex()));
}

void InfinityScrollView::ReloadCurrent() {
    const int index = GetCurrentIndex();
    if (const auto item = GetItem<InfinityBaseItem>(index)) {
        item->Reload(this, index);
    }
}

void InfinityScrollView::OnScrollChange() {
    if (m_ArrayCurrent.empty()) {
        return;
    }
    const int first = GetIndexRejectSkip(GetCurrentIndex());
    // Most scroll events stay within the same row and end here. Setup resets the cache to -1,
    // which no row equals, so the next event always gets through.
    if (std::exchange(m_CacheOld, first) == first) {
        return;
    }
    // A lock below 1 means none. With a lock of 5, the list is pulled back once row 6 comes first.
    if (m_LockIndex >= 1 && first > m_LockIndex) {
        PullBackToLock();
        return;
    }
    if (FixFastReload(first)) {
        return;
    }

    // Moves by one row. With 8 objects on rows 3 to 10, a first row of 4 sends the object of row 3
    // to row 11; a first row of 2 sends that of row 10 to row 2.
    const auto recycle = [this](int from, int to) { Assign(std::exchange(m_ArrayCurrent[from], nullptr), to); };
    const int last = first + m_ItemGenerate - 1;
    if (GetItem(first)) {
        if (GetItem(first - 1) && last < m_TotalNumberItem && !GetItem(last)) {
            recycle(first - 1, last);
        }
    } else if (GetItem(last + 1)) {
        recycle(last + 1, first);
    } else {
        ForceReload(first);
    }
}

void InfinityScrollView::PullBackToLock() {
    m_ScrollerDetails->ScrollRect->StopMovement();
    // Scrolling is stopped on every call, but a pull that is under way is not started again.
    if (m_PullBack.IsActive()) {
        return;
    }
    // The first locked row goes to the far edge of the screen.
    const int axis = m_ScrollerDetails->Axis();
    Vector2 position = GetAnchoredPosition(m_LockIndex + 1);
    // Steps back from the first locked row by the screen's length less the glimpse: in a column on
    // a screen 1920 high, by 1920 - 150 = 1770. The clamp then limits the result.
    const float wanted = position[axis] - m_ScrollerDetails->Sign() * (Vector2(Screen::Size()) - LockedGlimpse)[axis];
    const float slots = static_cast<float>(m_TotalNumberItem + m_ScrollItemDetails->SkipItems());
    position[axis] = Calculations().ClampItemShift(wanted, m_ScrollItemDetails->ItemSize, slots);
    m_PullBack = Tweens::AnchoredMove(Content(), position, PullBackSeconds);
}

bool InfinityScrollView::FixFastReload(int index) {
    // Leaves out the first and last rows of the window, which a step of one row may lack and
    // OnScrollChange fills by recycling. For index 3 with 8 objects, rows 4 to 9 are checked. True
    // means that the window was rebuilt.
    const int end = std::min(index + m_ItemGenerate - 1, m_TotalNumberItem);
    for (int row = index + 1; row < end; ++row) {
        if (const Ref<SceneObject> item = GetItem(row); !item || item->Name() != RowName(row)) {
            ForceReload(index);
            return true;
        }
    }
    return false;
}

void InfinityScrollView::ForceReload(int index) {
    if (index < 0 || !m_IsInit) {
        return;
    }
    std::ranges::fill(m_ArrayCurrent, nullptr);
    const int shown = std::min(m_ItemGenerate, m_TotalNumberItem);
    // Keeps the window full at the end of the list: with 20 rows and 8 objects, index 15 starts at
    // 12 and shows rows 12 to 19.
    const int start = std::min(index, m_TotalNumberItem - shown);
    for (int place = 0; place < shown; ++place) {
        Assign(m_ListItem.at(place), start + place);
    }
}

} // namespace Zelkra
