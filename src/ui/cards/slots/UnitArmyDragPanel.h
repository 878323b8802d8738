#pragma once

#include "ui/cards/slots/CardDragPanel.h"
#include "ui/cards/slots/HeroArmyCardsPanel.h"
#include "ui/cards/slots/SelectableCards.h"

namespace Dorevi {

struct CardDragFinished {
    Engine::Ref<UnitArmyCardPrefab> Card;
    Engine::Ref<HeroArmyCardSlot> Slot; ///< Empty if it was let go anywhere else.
};

/// Lies around the army tab, and drags its overlay. A card that is held for a moment, or pulled sideways, is selected
/// and dragged in one motion; any other drag is left to the list, which scrolls.
class UnitArmyDragPanel final : public CardDragPanel<UnitArmyCardPrefab, HeroArmyCardSlot> {
public:
    static void Describe(Engine::Class<UnitArmyDragPanel>& type);

    bool WantsDrag(const Engine::PointerEvent& pointer) const override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;

    Engine::Event<Engine::Ref<UnitArmyCardPrefab>> OnDragStartedEvent;
    Engine::Event<CardDragFinished> OnDragFinishedEvent;

private:
    void EveryFrame() override;
    void OnLifted(Engine::Ref<UnitArmyCardPrefab> card) override { OnDragStartedEvent.Raise(card); }
    void OnDropped(Engine::Ref<UnitArmyCardPrefab> card, Engine::Ref<HeroArmyCardSlot> slot) override {
        OnDragFinishedEvent.Raise({card, slot});
    }

    Engine::Ref<UnitArmyCardPrefab> m_Overlay;
    float m_HoldSeconds = 0.2f;
    float m_PressedFor = 0; ///< Seconds.
};

} // namespace Dorevi
