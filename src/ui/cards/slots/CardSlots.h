/*
 * Provides a row of card places, some of them locked, and the events that tell when one is tapped,
 * filled or emptied. Each slot owns one view, made at the start and then shown or hidden as cards
 * come and go. The panel numbers its slots, relays their events with the slot attached, and finds
 * slots by state, index or card. Initialize must run before anything else, because it makes the
 * views and sets the indexes that Init compares.
 */
#pragma once

#include "engine/canvas/Showing.h"
#include "framework/core/Services.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "ui/cards/views/CardPrefabs.h"

namespace Dorevi {

/// A place for one card, shown by a view `T` of its own. `C` is the record, which has an `Id`.
template <class T, class C>
class CardSlot : public Engine::Component {
public:
    static void Describe(Engine::Class<CardSlot>& type) {
        type.Required("LockedBackground", &CardSlot::m_LockedBackground)
            .Field("LockedText", &CardSlot::m_LockedText)
            .Method("OnEmptyClick", &CardSlot::OnEmptyClick);
    }

    /// Makes its view, once.
    void Initialize(const Engine::Ref<T>& cardPrefab, int index) {
        // A second call would make another view and subscribe again.
        m_Index = index;
        m_CardFill = Engine::Instantiate(cardPrefab, GetTransform());
        Zelkra::MonoExtensions::SetFillParent(m_CardFill->GetRect());
        m_CardFill->GetTransform()->SetLocalScale(1);
        // A slot starts out empty, so its view stays hidden until SetCard shows it.
        m_CardFill->SetObjectActive(false);
        m_CardFill->OnUnitClick.Subscribe(this, [this] { OnSlotClick.Raise(); });
    }

    /// In its row, from 0.
    int Index() const { return m_Index; }
    bool Locked() const { return m_Locked; }
    bool Filled() const { return m_Filled; }
    const Engine::Ref<T>& CardFill() const { return m_CardFill; }
    /// The last one that was put in, also after it has left.
    const C& FilledCard() const { return m_Card; }

    /// A value above 0 is shown as what opens it.
    void SetLocked(bool locked, int unlockValue = 0) {
        // Touches only the lock: a card that is already in the slot stays there, and with an
        // `unlockValue` of 0 the text keeps what it last showed.
        m_Locked = locked;
        Zelkra::MonoExtensions::SetActive(m_LockedBackground, locked);
        if (unlockValue > 0) {
            ShowText(m_LockedText, unlockValue);
        }
    }

    /// These two tell nobody, and heed no lock.
    void SetCard(C card) {
        // Drawn before the move, which leaves `card` without its content.
        FillCard(card);
        m_Card = std::move(card);
        m_CardFill->SetObjectActive(true);
        m_Filled = true;
    }
    void Clear() {
        // The record in `m_Card` is kept, so whoever asks for a card must check Filled() first, as
        // GetSlot does.
        m_Filled = false;
        m_CardFill->SetObjectActive(false);
    }

    virtual void FillSlot(C card) {
        // The event comes last, so a listener already finds the slot filled and the new card in
        // FilledCard(). Filling an occupied slot replaces its card without raising OnEmptied.
        SetCard(std::move(card));
        OnSlotFilled.Raise();
    }
    void EmptySlot() {
        // An empty slot raises nothing, so emptying twice tells the listeners once. They find the
        // slot free by then, but can still read the card that left from FilledCard().
        if (m_Filled) {
            Clear();
            OnEmptied.Raise();
        }
    }
    // Passed on without regard to the lock, so a listener that cares must ask Locked() itself.
    void OnEmptyClick() { OnEmptySlotClick.Raise(); }

    Engine::Event<> OnSlotClick;
    Engine::Event<> OnEmptySlotClick;
    Engine::Event<> OnSlotFilled;
    Engine::Event<> OnEmptied;

private:
    virtual void FillCard(const C& card) = 0;

    Engine::Ref<Engine::Image> m_LockedBackground;
    Engine::Ref<Engine::Text> m_LockedText;
    Engine::Ref<T> m_CardFill;
    C m_Card;
    int m_Index = 0;
    bool m_Locked = false;
    bool m_Filled = false;
};

/// A row of slots `T`, of which the first so many are open. Its events carry the slot.
template <class T, class P, class C>
class SlotsPanel : public Engine::Component, public virtual IInitializableContext {
public:
    using Slot = Engine::Ref<T>;

    static void Describe(Engine::Class<SlotsPanel>& type) {
        type.Required("CardPrefab", &SlotsPanel::m_CardPrefab).Required("Slots", &SlotsPanel::m_Slots);
    }

    void Initialize(IDoreviGameContext&) override {
        for (int index = 0; index < Engine::CountOf(m_Slots); ++index) {
            const Slot slot = m_Slots[index];
            slot->Initialize(m_CardPrefab, index);
            // The lambda captures the slot by value, since the loop variable is gone by the time
            // the event is raised.
            slot->OnSlotClick.Subscribe(this, [this, slot] { OnSlotClick.Raise(slot); });
            slot->OnEmptySlotClick.Subscribe(this, [this, slot] { OnEmptySlotClick.Raise(slot); });
            slot->OnSlotFilled.Subscribe(this, [this, slot] { OnSlotFilled.Raise(slot); });
            slot->OnEmptied.Subscribe(this, [this, slot] { OnEmptied.Raise(slot); });
        }
    }

    void Init(int unlockedSlots, const std::function<int(int)>& unlockValueFromIndex) {
        for (const Slot& slot : m_Slots) {
            // With `unlockedSlots` 3 in a row of 5, indexes 0 to 2 are opened, and 3 and 4 are
            // locked with the values for 3 and 4. The function is not called for an open slot. The
            // row can be set up again later, since both branches overwrite the earlier lock.
            slot->Index() < unlockedSlots ? UnlockSlot(*slot) : LockSlot(*slot, unlockValueFromIndex(slot->Index()));
        }
    }
    static void UnlockSlot(T& slot) { slot.SetLocked(false); }
    static void LockSlot(T& slot, int unlockValue) { slot.SetLocked(true, unlockValue); }

    /// Raises no event.
    void Clear() {
        for (const Slot& slot : m_Slots) {
            slot->Clear();
        }
    }
    /// Passes over a missing slot.
    static void FillSlot(const Slot& slot, C card) {
        if (slot) {
            // Goes through the virtual method, so a slot's own effects and its event both happen.
            slot->FillSlot(std::move(card));
        }
    }
    // Throws for an index outside the row, unlike GetSlot, which returns an empty slot.
    void EmptyFilledSlot(int index) { m_Slots.at(index)->EmptySlot(); }

    const std::vector<Slot>& Slots() const { return m_Slots; }
    bool HasFreeSlot() const { return static_cast<bool>(GetFreeSlot()); }

    // Each of these is empty where there is no such slot.
    Slot GetFreeSlot() const {
        // Both tests are needed, because SetCard can put a card into a locked slot.
        return FirstThat([](const Slot& slot) { return !slot->Locked() && !slot->Filled(); });
    }
    Slot GetSlot(int index) const { return index >= 0 && index < Engine::CountOf(m_Slots) ? m_Slots[index] : nullptr; }
    Slot GetSlot(const C& card) const {
        // Without the Filled() test, a slot that has been cleared would still match the last card
        // it held.
        return FirstThat([&](const Slot& slot) { return slot->Filled() && slot->FilledCard().Id == card.Id; });
    }

    Engine::Event<Slot> OnSlotClick;
    Engine::Event<Slot> OnEmptySlotClick;
    Engine::Event<Slot> OnSlotFilled;
    Engine::Event<Slot> OnEmptied;

private:
    Slot FirstThat(auto test) const {
        const Slot* found = Engine::FindIf(m_Slots, test);
        return found ? *found : nullptr;
    }

    Engine::Ref<P> m_CardPrefab;
    std::vector<Slot> m_Slots;
};

} // namespace Dorevi
