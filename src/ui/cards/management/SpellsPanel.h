/*
 * Declares the spell tab, which supplies the base panel with its list content, the number of its
 * detail pages and the filling of each page.
 */
#pragma once

#include "ui/cards/management/CardTabPanel.h"

namespace Dorevi {

class DoreviSpellCard;
class IDoreviSpellCardService;
class IPlayerSpellBook;
class PlayerSpellLibraryPanel;

/// The tab of the spells. It has no slots: every owned spell is in the book.
class SpellsPanel final : public CardTabPanel {
public:
    static void Describe(Engine::Class<SpellsPanel>& type);

    SpellsPanel() : CardTabPanel(CardDetailType::Spell) {}

    void Initialize(IDoreviGameContext& context) override;
    void FillCards() override;

    const Engine::Ref<PlayerSpellLibraryPanel>& SpellCards() const { return m_SpellCards; }

private:
    int DetailCount() const override;
    // Here `index` counts in the player's own spell list, not in the order on screen.
    void ShowDetail(CardInfoPopup& popup, int index) override;
    void OnSpellUpgraded(Engine::Ref<CardInfoPopup> popup, std::shared_ptr<DoreviSpellCard> card);

    Engine::Ref<PlayerSpellLibraryPanel> m_SpellCards;
    Engine::Ref<LockedCardsPanel> m_LockedSpells;

    // Both are empty until Initialize has run, so FillCards and the detail overrides must come
    // after it.
    Engine::Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Engine::Ref<IDoreviSpellCardService> m_SpellCardService;
};

} // namespace Dorevi
