/*
 * Shows the coming turns as a scrolling strip of icons, one row per predicted round. Create lays
 * out placeholders from the machine's turn order, then sets icons over them that follow as the
 * placeholders move. SetPlayingUnit lifts a unit's icon onto the anchor and scrolls its place out
 * of view; PushUnitToindex and UnitDied rearrange the places behind the icons. Slot and Following
 * of an entry run in parallel, and their first elements belong to the current round. Places in
 * m_LeavingPlaces still count as siblings, so they are closed before an index is read for
 * scrolling or set for waiting.
 */
#include "ui/battle/panels/UnitTurnOrderPanel.h"

#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/IUnit.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "framework/components/motion/FollowComponent.h"
#include "ui/battle/panels/UnitTurnOrderSlot.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

constexpr float FallDepth = -150;

/// Takes it out of its layout at once, where destroying alone would wait for the end of the frame.
void Discard(Transform& placeholder) {
    placeholder.SetParent(nullptr);
    placeholder.GetSceneObject()->Destroy();
}

} // namespace

void UnitTurnOrderPanel::Describe(Class<UnitTurnOrderPanel>& type) {
    type.Required("SlotPrefab", &UnitTurnOrderPanel::m_SlotPrefab)
        .Required("EndTurnPrefab", &UnitTurnOrderPanel::m_EndTurnPrefab)
        .Required("TurnOrderPrefab", &UnitTurnOrderPanel::m_TurnOrderPrefab)
        .Required("GraphicsParent", &UnitTurnOrderPanel::m_GraphicsParent)
        .Required("LayoutParent", &UnitTurnOrderPanel::m_LayoutParent)
        .Required("ActiveUnit", &UnitTurnOrderPanel::m_ActiveUnit)
        .Required("UnitsScroller", &UnitTurnOrderPanel::m_UnitsScroller)
        .Field("TurnsPredicted", &UnitTurnOrderPanel::m_TurnsPredicted)
        .Field("AnimationTime", &UnitTurnOrderPanel::m_AnimationTime);
}
ENGINE_CLASS(UnitTurnOrderPanel, Component);

void UnitTurnOrderPanel::Create(const ICombatStateMachine& grid) {
    // Takes away the icons and placeholders of the last build; the rows stay and are reused.
    Clear();
    CreateRounds(CountOf(grid.Units()));
    for (const Ref<IUnit>& unit : grid.Units()) {
        // Every unit is entered before the turn orders are read, because the loop below uses the
        // result of Find unchecked: a turn order may hold no unit that is absent from Units().
        m_Units.push_back({.Unit = unit});
    }
    int turn = grid.CurrentTurn();
    for (const Round& round : m_Rounds) {
        for (const Ref<IUnit>& unit : grid.GetTurnOrder(grid.GetStartingPlayer(turn))) {
            Find(unit)->Following.push_back(
                CreatePlaceholder(unit->Name(), m_SlotPrefab->GetRect()->SizeDelta(), round.Row));
        }
        // In turn 3 the first row uses the starting player of turn 3 and its mark reads 4; the
        // second uses that of turn 4 and reads 5.
        round.EndMark->GetComponentInChildren<Text>()->SetText(ToText(++turn));
    }

    // The placeholders have their real positions only after a rebuild, and both icons and end
    // marks copy those positions below.
    Layout::RebuildNow(*m_LayoutParent);
    for (UnitScrollSlot& entry : m_Units) {
        CreateIcons(entry);
    }
    for (const Round& round : m_Rounds) {
        round.EndMark->SetObjectActive(true);
        // Set straight onto its place before following, so that it does not glide in from where it
        // last stood.
        round.EndMark->SetPosition(round.EndPlace->Position());
        Follow(*round.EndMark, round.EndPlace);
    }
}

void UnitTurnOrderPanel::CreateRounds(int units) {
    // The number of rounds is settled by the first build; a later change of m_TurnsPredicted adds
    // no rows.
    if (!m_Rounds.empty()) {
        SetLayoutSizes(units);
        return;
    }
    while (CountOf(m_Rounds) < m_TurnsPredicted) {
        const Ref<RectTransform> row = Instantiate(m_TurnOrderPrefab, m_LayoutParent);
        row->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredWidth(RowWidth(units));
        row->SetSizeDelta({row->SizeDelta().x, 0});
        // Row and end place are added to the same parent in turn, so each round's mark falls
        // between its row and the next.
        m_Rounds.push_back({.Row = row,
                            .EndPlace = CreatePlaceholder("EndOfRound", m_EndTurnPrefab->SizeDelta(), m_LayoutParent),
                            .EndMark = Instantiate(m_EndTurnPrefab, m_GraphicsParent)});
    }
}

float UnitTurnOrderPanel::Spacing() const {
    return m_TurnOrderPrefab->GetComponent<HorizontalLayout>()->Spacing();
}

float UnitTurnOrderPanel::RowWidth(int units) const {
    // A slot 100 wide with spacing 10 gives six units a row of 660.
    return (m_SlotPrefab->GetRect()->SizeDelta().x + Spacing()) * static_cast<float>(units);
}

void UnitTurnOrderPanel::SetLayoutSizes(int units) {
    for (const Round& round : m_Rounds) {
        round.Row->GetComponent<LayoutElement>()->SetPreferredWidth(RowWidth(units));
        const Ref<RectTransform> row = round.Row->GetRect();
        row->SetSizeDelta({row->SizeDelta().x, m_SlotPrefab->GetRect()->SizeDelta().y});
    }
}

Ref<Transform> UnitTurnOrderPanel::CreatePlaceholder(std::string name, Vector2 size, Ref<Transform> parent) {
    const Ref<SceneObject> placeholder = SceneObject::CreateRect(std::move(name), parent);
    placeholder->GetRect()->SetSizeDelta(size);
    // The width goes into the layout element as well as the rect, so that the layout reserves the
    // same room as the icon takes.
    placeholder->AddComponent<LayoutElement>()->SetPreferredWidth(size.x);
    return placeholder->GetTransform();
}

void UnitTurnOrderPanel::CreateIcons(UnitScrollSlot& entry) {
    for (const Ref<Transform>& placeholder : entry.Following) {
        const Ref<UnitTurnOrderSlot> icon = Instantiate(m_SlotPrefab, m_GraphicsParent);
        icon->GetTransform()->SetPosition(placeholder->Position());
        icon->SetUnit(entry.Unit);
        icon->OnSlotClicked.Subscribe(this, [this](Ref<UnitTurnOrderSlot> slot) { OnSlotClicked.Raise(slot); });
        Follow(*icon, placeholder);
        // Pushed in the order of Following, which keeps icon i paired with placeholder i.
        entry.Slot.push_back(icon);
    }
}

UnitScrollSlot* UnitTurnOrderPanel::Find(const Ref<IUnit>& unit) {
    // The pointer leads into m_Units and is good until that vector changes. An unknown unit gives
    // null.
    return FindIf(m_Units, [&](const UnitScrollSlot& entry) { return entry.Unit == unit; });
}

void UnitTurnOrderPanel::Follow(Component& graphic, Ref<Transform> target) const {
    const Ref<FollowComponent> follower = graphic.GetComponent<FollowComponent>();
    follower->FolowingTime = m_AnimationTime;
    follower->SetObjectToFollow(std::move(target), {});
}

void UnitTurnOrderPanel::SetPlayingUnit(const Ref<IUnit>& unit) {
    // Must precede the reading of the sibling index below, or places of the dead would be counted
    // and the strip scrolled too far.
    CloseLeavingPlaces();
    ReleaseCurrent();
    // For a unit that is not in the strip, the former one has still been released, and nobody is
    // on the anchor.
    if (const UnitScrollSlot* entry = Find(unit)) {
        m_CurrentUnit = unit;
        UnitTurnOrderSlot& icon = *entry->Slot.front();
        icon.SetAsActive();
        icon.GetTransform()->SetParent(m_ActiveUnit);
        Follow(icon, m_ActiveUnit);
        // The placeholder stays in its row while the icon is on the anchor, so its index still
        // tells how far the round has come.
        ScrollToIndex(entry->Following.front()->SiblingIndex());
    }
}

void UnitTurnOrderPanel::ReleaseCurrent() {
    // Forgets the current unit in any case. If it has died meanwhile, Find gives null and there is
    // no icon to send back.
    if (const UnitScrollSlot* entry = Find(std::exchange(m_CurrentUnit, nullptr))) {
        UnitTurnOrderSlot& icon = *entry->Slot.front();
        icon.SetAsInactive();
        icon.GetTransform()->SetParent(m_GraphicsParent);
        Follow(icon, entry->Following.front());
    }
}

void UnitTurnOrderPanel::PushUnitToindex(const Ref<IUnit>& unit, int index) {
    if (const UnitScrollSlot* entry = Find(unit)) {
        // The index counts living units, so places of the dead must be gone before it is applied.
        CloseLeavingPlaces();
        entry->Following.front()->SetSiblingIndex(index);
        // The icon of a unit on turn follows the anchor and not its placeholder, so it has to be
        // released to reach the new place.
        if (unit == m_CurrentUnit) {
            ReleaseCurrent();
        }
    }
}

void UnitTurnOrderPanel::UnitDied(const Ref<IUnit>& unit) {
    const UnitScrollSlot* entry = Find(unit);
    if (!entry) {
        return;
    }
    // True for the unit on turn as well, since its own index is the scroll index.
    const bool hasPlayed = m_ScrollIndex && entry->Following.front()->SiblingIndex() <= *m_ScrollIndex;
    const Ref<RectTransform> viewport = m_UnitsScroller->GetRect();
    for (std::size_t i = 0; i < entry->Slot.size(); ++i) {
        const Ref<UnitTurnOrderSlot>& icon = entry->Slot[i];
        const Ref<Transform>& placeholder = entry->Following[i];
        // The icon on the anchor has left the scrolled layer, so it counts as in view without the
        // test against the viewport.
        const bool onAnchor = icon->GetTransform()->Parent() == m_ActiveUnit;
        const bool inView =
            onAnchor || viewport->LocalRect().Contains(viewport->ToLocal(icon->GetTransform()->Position()));
        // A place still ahead in the queue stays open while its icon falls; one scrolled past goes at once.
        const bool keepsPlace = inView && !onAnchor && !(i == 0 && hasPlayed);
        DropIcon(*icon, inView, keepsPlace ? placeholder : nullptr);
        if (keepsPlace) {
            m_LeavingPlaces.push_back(placeholder);
        } else {
            Discard(*placeholder);
        }
    }
    // Follows the loop, whose references point into this entry; after it, entry must not be used.
    std::erase_if(m_Units, [&](const UnitScrollSlot& each) { return each.Unit == unit; });
    SetLayoutSizes(CountOf(m_Units));
    // Its place is gone from the part scrolled out of view, so the rest stay where they are seen.
    if (hasPlayed && *m_ScrollIndex > 0) {
        ScrollToIndex(*m_ScrollIndex - 1);
    } else if (hasPlayed) {
        ScrollToStart();
    }
}

void UnitTurnOrderPanel::DropIcon(UnitTurnOrderSlot& icon, bool inView, Ref<Transform> place) {
    const Ref<SceneObject> object = icon.GetSceneObject();
    // A falling icon must not report clicks for a unit that has left the strip.
    icon.OnSlotClicked.Clear();
    if (!inView) {
        object->Destroy();
        return;
    }
    // Following would pull the icon back toward its placeholder during the fall.
    object->GetComponent<FollowComponent>()->SetEnabled(false);
    const Ref<Transform> transform = icon.GetTransform();
    Tweens::Kill(transform);
    // Comes before the tween, because FallDepth is a local height and is measured in the panel's
    // space.
    transform->SetParent(GetTransform());
    Tweens::LocalMoveAxis(transform, 1, FallDepth, m_AnimationTime)
        .SetEase(Ease::InBack)
        .OnComplete([this, object, place] {
            object->Destroy();
            // Whoever takes the place off the list discards it. If CloseLeavingPlaces was quicker,
            // nothing is erased here and the place is not touched twice.
            if (place && std::erase(m_LeavingPlaces, place) > 0) {
                Discard(*place);
            }
        });
}

void UnitTurnOrderPanel::CloseLeavingPlaces() {
    // Empties the list first, so that falls still running find their place gone and just remove
    // their icon.
    for (const Ref<Transform>& place : std::exchange(m_LeavingPlaces, {})) {
        if (place) {
            Discard(*place);
        }
    }
}

void UnitTurnOrderPanel::Refresh(const Ref<IUnit>& unit) {
    if (const UnitScrollSlot* entry = Find(unit)) {
        for (const Ref<UnitTurnOrderSlot>& icon : entry->Slot) {
            icon->Refresh();
        }
    }
}

void UnitTurnOrderPanel::ScrollToIndex(int index) {
    m_ScrollIndex = index;
    const float width = m_SlotPrefab->GetRect()->SizeDelta().x;
    m_UnitsScroller->StopMovement();
    // With slots 100 wide and spacing 10, index 0 moves the content to -100 and index 2 to -320.
    // Movement is stopped first, so that a running scroll does not carry it on.
    m_LayoutParent->SetAnchoredPosition({-width - (width + Spacing()) * static_cast<float>(std::max(index, 0)), 0});
}

void UnitTurnOrderPanel::ScrollToStart() {
    // No index, unlike index 0, means that no place has been passed, so UnitDied treats no unit as
    // having played.
    m_ScrollIndex.reset();
    m_UnitsScroller->StopMovement();
    m_LayoutParent->SetAnchoredPosition({});
}

void UnitTurnOrderPanel::Clear() {
    // Icons that are still falling are no longer in m_Units; they end with their own tween.
    for (const UnitScrollSlot& entry : std::exchange(m_Units, {})) {
        for (const Ref<UnitTurnOrderSlot>& icon : entry.Slot) {
            icon->GetSceneObject()->Destroy();
        }
        for (const Ref<Transform>& placeholder : entry.Following) {
            Discard(*placeholder);
        }
    }
    CloseLeavingPlaces();
    for (const Round& round : m_Rounds) {
        Tweens::Kill(round.EndMark);
        // The marks are kept for the next Create, which switches them on again.
        round.EndMark->SetObjectActive(false);
    }
    m_CurrentUnit = nullptr;
    ScrollToStart();
}

} // namespace Dorevi
