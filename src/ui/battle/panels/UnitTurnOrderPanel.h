#pragma once

#include "engine/Engine.h"

namespace Engine {
class ScrollView;
}

namespace Dorevi {

class ICombatStateMachine;
class IUnit;
class UnitTurnOrderSlot;

/// One unit's entries in the strip, one for each round that is shown.
struct UnitScrollSlot {
    Engine::Ref<IUnit> Unit;
    std::vector<Engine::Ref<UnitTurnOrderSlot>> Slot;
    std::vector<Engine::Ref<Engine::Transform>> Following; ///< The placeholder of each icon.
};

/// The strip that shows who plays when, in this round and the next.
///
/// The rows lay out invisible placeholders. The icons lie in a layer of their own and glide after them.
class UnitTurnOrderPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitTurnOrderPanel>& type);

    /// Builds the strip for the round that is beginning.
    void Create(const ICombatStateMachine& grid);
    // These pass over a unit that is not in the strip.
    void SetPlayingUnit(const Engine::Ref<IUnit>& unit);
    /// Moves a unit that waits to its new place in this round.
    void PushUnitToindex(const Engine::Ref<IUnit>& unit, int index);
    void UnitDied(const Engine::Ref<IUnit>& unit);
    void Refresh(const Engine::Ref<IUnit>& unit);
    void Clear();

    const std::vector<UnitScrollSlot>& Units() const { return m_Units; }

    Engine::Event<Engine::Ref<UnitTurnOrderSlot>> OnSlotClicked;

private:
    /// A round's row, and the mark that closes it.
    struct Round {
        Engine::Ref<Engine::Transform> Row;
        Engine::Ref<Engine::Transform> EndPlace;
        Engine::Ref<Engine::Transform> EndMark;
    };

    /// The rows are made once; later only their sizes follow the number of units.
    void CreateRounds(int units);
    float Spacing() const;
    /// Room for so many icons, each with a gap after it.
    float RowWidth(int units) const;
    void SetLayoutSizes(int units);
    Engine::Ref<Engine::Transform> CreatePlaceholder(std::string name, Engine::Vector2 size,
                                                     Engine::Ref<Engine::Transform> parent);
    void CreateIcons(UnitScrollSlot& entry);
    UnitScrollSlot* Find(const Engine::Ref<IUnit>& unit);
    void Follow(Engine::Component& graphic, Engine::Ref<Engine::Transform> target) const;
    /// Sends the icon on the anchor back into its row.
    void ReleaseCurrent();
    /// An icon in view falls, and then takes `place` (when given) out of its row.
    void DropIcon(UnitTurnOrderSlot& icon, bool inView, Engine::Ref<Engine::Transform> place);
    /// Counting places, as scrolling and waiting do, needs those of the dead out of the rows.
    void CloseLeavingPlaces();
    /// Scrolls this round's places up to that one out of view.
    void ScrollToIndex(int index);
    void ScrollToStart();

    Engine::Ref<UnitTurnOrderSlot> m_SlotPrefab;
    Engine::Ref<Engine::RectTransform> m_EndTurnPrefab; ///< Its text gets the number of the round that follows.
    Engine::Ref<Engine::RectTransform> m_TurnOrderPrefab;
    Engine::Ref<Engine::Transform> m_GraphicsParent;
    Engine::Ref<Engine::RectTransform> m_LayoutParent; ///< The content of the scroller.
    Engine::Ref<Engine::Transform> m_ActiveUnit;       ///< Where the icon of the unit on turn sits.
    Engine::Ref<Engine::ScrollView> m_UnitsScroller;
    int m_TurnsPredicted = 2;
    float m_AnimationTime = 0.7f; ///< Seconds of a glide, and of a fall.

    std::vector<Round> m_Rounds;
    std::vector<UnitScrollSlot> m_Units;
    std::vector<Engine::Ref<Engine::Transform>> m_LeavingPlaces; ///< Of the dead that are still falling.
    Engine::Ref<IUnit> m_CurrentUnit;
    std::optional<int> m_ScrollIndex; ///< None while the strip stands at its start.
};

} // namespace Dorevi
