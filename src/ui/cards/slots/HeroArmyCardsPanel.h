#pragma once

#include "ui/cards/slots/CardSlots.h"

namespace Dorevi {

class IDoreviConfiguration;
class IPlayerDorevi;

class HeroArmyCardSlot final : public CardSlot<UnitStackCardPrefab, ArmyStackCard> {
public:
    static void Describe(Engine::Class<HeroArmyCardSlot>& type);

    /// The card lands with a bounce.
    void FillSlot(ArmyStackCard card) override;

private:
    void FillCard(const ArmyStackCard& card) override { CardFill()->SetUnitCard(card); }
};

/// The current hero's army: each slot is a position on the field.
class HeroArmyCardsPanel final : public SlotsPanel<HeroArmyCardSlot, UnitStackCardPrefab, ArmyStackCard> {
public:
    static void Describe(Engine::Class<HeroArmyCardsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// Clears the row, and locks the slots that the player has yet to earn. It raises no event.
    void ShowEmpty();
    /// The arena rank that opens that slot.
    int GetUnitSlotUnlockValue(int index) const;

private:
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IDoreviConfiguration> m_Configuration;
};

} // namespace Dorevi
