#pragma once

#include "framework/scrolling/ScrollerAnchorCalculations.h"

namespace Zelkra {

/// Where a row gets its position across the list: from its template, or from the list.
enum class DetemineLocationType { BaseOnObjectCreate, OverrideLocation };
ENGINE_ENUM(DetemineLocationType, BaseOnObjectCreate, OverrideLocation);

/// Shows a list of any length on a small pool of row objects: the one that scrolls out at one end comes in again at the
/// other, and its `InfinityBaseItem` is told which row it has become. Indices are rows of data unless called slots.
class InfinityScrollView : public Engine::Component {
public:
    static void Describe(Engine::Class<InfinityScrollView>& type);

    /// With each new row object, while it is still inactive.
    Engine::Event<Engine::Ref<Engine::SceneObject>> OnScrollItemInstantiated;
    /// After every `Setup`, with 0.
    Engine::Event<int> OnInitialised;

    bool IsInitialized() const { return m_IsInit; }
    int TotalNumberItem() const { return m_TotalNumberItem; }
    /// By default those on its object.
    Engine::Ref<ScrollerDetails> GetScrollerDetails() const;
    Engine::Ref<ScrollerItemDetails> ScrollItemDetails() const;

    /// Builds the rows, or reloads them all.
    void Setup(int numberItem);
    void Setup();
    /// Stops a slide.
    void Deinit();

    /// Empty for a row that has no object now.
    Engine::Ref<Engine::SceneObject> GetItem(int index) const;
    template <class T>
    Engine::Ref<T> GetItem(int index) const {
        const Engine::Ref<Engine::SceneObject> item = GetItem(index);
        return item ? item->GetComponent<T>() : nullptr;
    }

    /// The slot at the start of the view.
    int GetCurrentIndex() const;
    /// From a slot to a row.
    int GetIndexRejectSkip(int index) const;
    /// From a row to its slot.
    int GetLocaltionWithSkip(int index) const;
    Engine::Vector2 GetAnchoredPosition(int index, float shift = 0) const;
    /// The content's height.
    float GetContentSize() const;

    /// Jumps to that row, if there is such.
    void SetCurrentIndex(int index);
    void SlideFrom(int fromIndex, int toIndex, float animationTime);
    void ScrollTo(int toIndex, float animationTime, float shift = 0, std::function<void()> onCompleted = {});
    /// The same, but it waits for the first `Setup`.
    void SlideTo(int toIndex, float animationTime, float shift = 0, std::function<void()> onCompleted = {});

    /// Scrolling past that row is pulled back; below 1 it is free.
    void SetLockedIndex(int index) { m_LockIndex = index; }
    /// Ends the content after that row.
    void SetLockIndex(int index);

    /// Gives the rows in view their objects, should they lack them.
    void InternalReload();
    /// Hands the whole pool to the rows from that one on.
    void ForceReload(int index);
    /// Has the row at the start of the view show its data again.
    void ReloadCurrent();
    /// Moves an object to a row.
    virtual void Reload(Engine::SceneObject& object, int indexReload);

protected:
    void WhenCreated() override;
    /// Before `OnScrollItemInstantiated`.
    virtual void WhenItemInstantiated(Engine::SceneObject& item) {}
    void SetSetupOnAwake(bool setsUp) { m_SetupOnAwake = setsUp; }

private:
    /// Connects it to the scroll view, once. A list may be set up before its object was ever active.
    void Connect();
    ScrollerAnchorCalculations Calculations() const { return {GetScrollerDetails(), ScrollItemDetails()}; }
    Engine::Ref<Engine::RectTransform> Content() const { return GetScrollerDetails()->Content; }

    Engine::Ref<Engine::SceneObject> CreateScrollItem(int index);
    void SetupSkipItems();
    /// `own` is the position across the list that counts unless the list overrides it.
    void Place(Engine::SceneObject& object, int slot, Engine::Vector2 own) const;
    void Assign(const Engine::Ref<Engine::SceneObject>& object, int index);

    void OnScrollChange();
    void PullBackToLock();
    /// Tells whether the rows after that one were out of order, and have been reloaded.
    bool FixFastReload(int index);

    DetemineLocationType m_LocationType = DetemineLocationType::OverrideLocation;
    float m_OverrideX = 0;
    float m_OverrideY = 0;
    int m_ItemGenerate = 10; ///< The size of the pool: two more than fit the view, or more where there are extra rows.
    int m_TotalNumberItem = 100;
    int m_LockIndex = 0;
    bool m_SetupOnAwake = true;
    Engine::Ref<ScrollerDetails> m_ScrollerDetails;
    Engine::Ref<ScrollerItemDetails> m_ScrollItemDetails;

    std::vector<Engine::Ref<Engine::SceneObject>> m_ListItem;     ///< The pool.
    std::vector<Engine::Ref<Engine::SceneObject>> m_ArrayCurrent; ///< For each row its object, if it has one.
    int m_CacheOld = -1;                                          ///< The first row in view at the last scroll.
    bool m_Connected = false;
    bool m_IsInit = false;
    std::vector<std::function<void()>> m_WaitingSlides;
    Engine::Tween m_PullBack;
};

} // namespace Zelkra
