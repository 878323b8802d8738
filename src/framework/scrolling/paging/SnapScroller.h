#pragma once

#include "framework/scrolling/InfinityScrollView.h"

namespace Zelkra {

/// Makes a list glide to a whole page, which it calls a group. It hears of drags through an `EventTrigger` beside it.
/// The pages are the content's children, or the slots of an `InfinityScrollView`.
class SnapScroller final : public Engine::Component {
public:
    static void Describe(Engine::Class<SnapScroller>& type);

    /// When a glide arrives or is stopped.
    Engine::DataEvent<int> OnGroupChanged;
    Engine::Event<> OnInitialised;

    /// As counted by the last `Init`.
    int ScrollObjectsCount() const { return m_ScrollObjectsCount; }
    int GetObjectsCount() const;
    /// The page that it shows or is heading for.
    int CurrentGroup() const { return m_CurrentIndex; }

    /// Counts the pages and goes to that one. It runs by itself, with 0, once the list is there.
    void Init(int index);
    /// Ignored if there is no such page.
    void GoToGroup(int index);
    void NextGroup() { GoToGroup(m_CurrentIndex + 1); }
    void PreviousGroup() { GoToGroup(m_CurrentIndex - 1); }

    void DisableLerping();
    void OnDragBegin() { DisableLerping(); }
    /// A fling turns one page; anything slower goes to the nearest.
    void OnDragEnd();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;
    void SnapToGroup();
    ScrollerAnchorCalculations Calculations() const { return {m_ScrollDetails, m_ScrollItemDetails}; }

    float m_LerpSpeed = 50;         ///< The share of the way left that it covers, per second.
    float m_VelocityForSnap = 1000; ///< Units a second above which a drag is a fling.
    float m_SnapTreshold = 5;       ///< Units from the page at which it has arrived.
    // By default those on its object.
    Engine::Ref<ScrollerDetails> m_ScrollDetails;
    Engine::Ref<ScrollerItemDetails> m_ScrollItemDetails;
    Engine::Ref<InfinityScrollView> m_InfinityScroller;

    int m_ScrollObjectsCount = 0;
    int m_CurrentIndex = 0;
    std::optional<Engine::Vector2> m_TempAnchoredPostion; ///< Of a glide; none at rest.
};

} // namespace Zelkra
