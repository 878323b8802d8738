#pragma once

#include "ui/cards/management/CardTabPanel.h"
#include "ui/cards/slots/HeroArmyCardsPanel.h"

namespace Dorevi {

class IDoreviUnitCardService;
class IPlayerArmy;
class IPlayerDorevi;
class UnitArmyCardPanel;
class UnitArmyCardPrefab;
class UnitArmyDragPanel;
struct CardDragFinished;

/// The tab where the current hero's army is built. A card is either in the list or in one slot, and only the slots'
/// events write to the profile.
class CardArmyPanel final : public CardTabPanel {
public:
    static void Describe(Engine::Class<CardArmyPanel>& type);

    CardArmyPanel() : CardTabPanel(CardDetailType::Unit) {}

    void Initialize(IDoreviGameContext& context) override;

    void FillCards() override;
    /// The slots alone.
    void FillArmy();
    /// Shows the card anew, wherever it stands.
    void Refresh(const ArmyStackCard& card);

    /// Lays the overlay over the view of a card that is in that slot, or at -1 in the list.
    Engine::Ref<UnitArmyCardPrefab> SelectCard(ArmyStackCard card, Engine::Ref<UnitStackCardPrefab> widget,
                                               int slotIndex);
    /// Lays it over the card in the list, without opening its shelf.
    Engine::Ref<UnitArmyCardPrefab> SelectCard(ArmyStackCard card);
    void Deselect();

    const Engine::Ref<UnitArmyCardPrefab>& SelectDetailObject() const { return m_SelectDetailObject; }
    const Engine::Ref<UnitArmyCardPanel>& UnitCards() const { return m_UnitCards; }
    const Engine::Ref<HeroArmyCardsPanel>& HeroArmy() const { return m_HeroArmy; }

    Engine::Event<Engine::Ref<ConcreteCardPrefab>> OnSelectedCard;

private:
    int DetailCount() const override;
    void ShowDetail(CardInfoPopup& popup, int index) override;

    void CardUseClick();
    void CardInfoClick();
    void OnSlotFilled(Engine::Ref<HeroArmyCardSlot> slot);
    void OnDragStarted(Engine::Ref<UnitArmyCardPrefab> overlay);
    void OnDragFinished(CardDragFinished drag);
    void OnUnitUpgraded(Engine::Ref<CardInfoPopup> popup, ArmyStackCard card);
    void ShowHealing(const HeroArmyCardSlot& slot);

    Engine::Ref<UnitArmyCardPrefab> m_SelectDetailObject;
    Engine::Ref<UnitArmyDragPanel> m_UnitDrag;
    Engine::Ref<UnitArmyCardPanel> m_UnitCards;
    Engine::Ref<HeroArmyCardsPanel> m_HeroArmy;
    Engine::Ref<LockedCardsPanel> m_LockedUnits;

    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IDoreviUnitCardService> m_CardService;
    Engine::Ref<ITooltipService> m_TooltipService;
};

} // namespace Dorevi
