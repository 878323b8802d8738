#pragma once

#include "framework/core/Services.h"
#include "ui/cards/views/CardPrefabs.h"
#include "ui/cards/views/OrderedCardsPanel.h"

namespace Dorevi {

class IPlayerArmy;

/// The list of the owned unit cards.
class UnitArmyCardPanel final : public OrderedCardsPanel<ArmyStackCard, UnitStackCardPrefab>,
                                public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<UnitArmyCardPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    /// All that the player owns, by faction and then by rarity.
    void ShowCollection();

    const std::vector<Engine::Ref<UnitStackCardPrefab>>& Cards() const { return m_Instances; }
    /// Empty for a card that is not listed.
    Engine::Ref<UnitStackCardPrefab> GetUnselectedCard(int id) const { return InstanceWithId(id); }

    void Refresh(const ArmyStackCard& card);
    /// A card that fills a slot is hidden here, and so is the whole list, heading and all, when it is told to while no
    /// card is left in it.
    void RefreshFilled(const ArmyStackCard& card, bool filled);
    static void RefreshFilled(UnitStackCardPrefab& widget, bool filled) { widget.SetObjectActive(!filled); }

    Engine::Event<Engine::Ref<UnitStackCardPrefab>, ArmyStackCard> OnUnitClick;

private:
    void SetupPrefab(const ArmyStackCard& card, UnitStackCardPrefab& widget) override;
    void UpdatePrefab(const ArmyStackCard& card, UnitStackCardPrefab& widget) override;

    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    bool m_HidesWhenAllFilled = false;
};

} // namespace Dorevi
