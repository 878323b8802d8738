/*
 * Runs the selection of a card: growing it, raising its shelf and choosing the buttons on it.
 * Select and Deselect share one animation and the selected flag, and both do nothing if the card
 * is already in that state. A card can also serve as an overlay, which LayOver brings onto another
 * view and PutAway parks far off screen.
 */
#include "ui/cards/slots/SelectableCardPrefab.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

namespace {

const Vector3 OutOfSight{-5000, 0, 0};

} // namespace

void SelectableCardPrefab::Describe(Class<SelectableCardPrefab>& type) {
    type.Field("Index", &SelectableCardPrefab::m_Index)
        .Field("UseButton", &SelectableCardPrefab::m_UseButton)
        .Required("InfoButton", &SelectableCardPrefab::m_InfoButton)
        .Field("UpgradeButton", &SelectableCardPrefab::m_UpgradeButton)
        .Field("DropButton", &SelectableCardPrefab::m_DropButton)
        .Required("Shelf", &SelectableCardPrefab::m_Shelf)
        .Field("MoveOnSelect", &SelectableCardPrefab::m_MoveOnSelect)
        .Field("ShelfRise", &SelectableCardPrefab::m_ShelfRise)
        .Field("Shadow", &SelectableCardPrefab::m_Shadow)
        .Field("MoveDuration", &SelectableCardPrefab::m_MoveDuration)
        .Field("DeselectDuration", &SelectableCardPrefab::m_DeselectDuration)
        .Field("Usable", &SelectableCardPrefab::m_Usable)
        .Field("Clickable", &SelectableCardPrefab::m_Clickable)
        .Method("Click", &SelectableCardPrefab::Click)
        .Method("UseClick", &SelectableCardPrefab::UseClick)
        .Method("InfoClick", &SelectableCardPrefab::InfoClick);
}
ENGINE_CLASS(SelectableCardPrefab, Component);

void SelectableCardPrefab::Select() {
    if (m_Selected) {
        return;
    }
    // Raised before the flag is set, so a listener that deselects the other cards by asking
    // Selected() passes over this one.
    OnSelected.Raise(this);
    Animate(SelectedScale, m_ShelfRise, m_MoveDuration);
    SetActive(m_InfoButton, !OffersUpgrade());
    SetActive(m_UpgradeButton, OffersUpgrade());
    // A card in a slot offers to be dropped, one in a list to be used.
    SetUseDrop(m_SlotIndex != NoSlot);
    SetActive(m_Shelf, true);
    m_Selected = true;
}

void SelectableCardPrefab::Deselect() {
    if (!m_Selected) {
        return;
    }
    m_Selected = false;
    Animate(1, 0, m_DeselectDuration);
    // The shelf stays visible until it has sunk back, whereas the buttons go at once.
    m_Animation.OnComplete([this] { SetActive(m_Shelf, false); });
    for (const Ref<Button>& button : {m_UseButton, m_InfoButton, m_UpgradeButton, m_DropButton}) {
        SetActive(button, false);
    }
}

void SelectableCardPrefab::Click() {
    if (m_Clickable) {
        m_Selected ? Deselect() : Select();
    }
}

void SelectableCardPrefab::SetUseDrop(bool drop) {
    // A card that isn't usable keeps both buttons as they are.
    if (m_Usable) {
        SetActive(m_UseButton, !drop);
        SetActive(m_DropButton, drop);
    }
}

void SelectableCardPrefab::LayOver(const Transform& card) {
    GetTransform()->SetPosition(card.Position());
    // If the card is still selected, it only moves: no event and no new animation. Call PutAway
    // first for a fresh selection.
    Select();
}

void SelectableCardPrefab::PutAway() {
    Deselect();
    // Ends the shrinking now, so the overlay is back at its normal size before it is used again.
    m_Animation.Complete();
    m_SlotIndex = NoSlot;
    GetTransform()->SetPosition(OutOfSight);
}

void SelectableCardPrefab::CheckContent(std::vector<std::string>& problems) const {
    if (m_MoveOnSelect.empty()) {
        problems.push_back("MoveOnSelect must list what makes way for the shelf, or the shelf itself.");
    }
}

void SelectableCardPrefab::Animate(float scale, float shelfY, float seconds) {
    // One animation at a time: a quick second tap would otherwise leave two of them pulling at the
    // same scale.
    m_Animation.Kill();
    const Sequence sequence = Tweens::NewSequence(this).Append(Tweens::Scale(GetTransform(), scale, seconds));
    if (m_Shadow) {
        sequence.Join(Tweens::Scale(m_Shadow, Vector3(scale, scale, 1), seconds));
    }
    for (const Ref<RectTransform>& part : m_MoveOnSelect) {
        // Only y changes. Deselect passes 0, so these parts must rest at y 0; with a rise of 40
        // they go from 0 to 40 and back.
        sequence.Join(Tweens::AnchoredMove(part, {part->AnchoredPosition().x, shelfY}, seconds));
    }
    m_Animation = sequence;
}

void ListedCardPrefab::Describe(Class<ListedCardPrefab>& type) {
    type.Field("Raycaster", &ListedCardPrefab::m_Raycaster);
}
ENGINE_CLASS(ListedCardPrefab, SelectableCardPrefab);

void ListedCardPrefab::Raycast(bool turnOn) {
    // The hit area is optional; without one this does nothing.
    if (m_Raycaster) {
        m_Raycaster->SetCatchesPointer(turnOn);
    }
}

} // namespace Dorevi
