#pragma once

#include "ui/cards/slots/HeroArmyCardsPanel.h"

namespace Dorevi {

class IPlayerDorevi;
class UnitArmyCardPanel;

/// Offers the cards that are not in the army for one slot. It changes the slot, whose holder changes the profile.
class UnitCardSelector final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<UnitCardSelector>& type);

    void Initialize(IDoreviGameContext& context) override;

    void ShowSelectorFor(Engine::Ref<HeroArmyCardSlot> slot);
    void Hide() { SetObjectActive(false); }
    void OnEmptyClick();

private:
    void OnUnitClick(Engine::Ref<UnitStackCardPrefab> widget, ArmyStackCard card);

    Engine::Ref<UnitArmyCardPanel> m_UnitCards;
    Engine::Ref<Engine::Transform> m_SelectorGraphic; ///< Points at the slot.
    Engine::Ref<Engine::Transform> m_EmptyCardButton; ///< Stands among the cards.
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<HeroArmyCardSlot> m_SlotChosen;
};

} // namespace Dorevi
