/*
 * Shows one card in detail and carries out the upgrades asked for there. Initialize must come
 * first, since it resolves the services and wires the detail panel; a WithParams call then hands
 * that panel the card. An upgrade request from the panel passes CheckUpgrade, goes to the card
 * service and is paid from m_Gold, and a static event is raised last. Healing, stat and paging
 * requests are not handled here but passed on through static events, so a listener needs no
 * pointer to the popup.
 */
#include "ui/cards/CardInfoPopup.h"

#include "battle/spells/HeroSpell.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/screens/IScreenManager.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/details/SpellCardInfoPanel.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardInfoPopup::Describe(Class<CardInfoPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CardInfoPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("CardDetailPanel", &CardInfoPopup::m_CardDetailPanel)
        .Required("CloseButton", &CardInfoPopup::m_CloseButton)
        .Required("Gold", &CardInfoPopup::m_Gold)
        .Required("UpgradeSparks", &CardInfoPopup::m_UpgradeSparks);
}
ENGINE_CLASS(CardInfoPopup, BasePopupScreen);

void CardInfoPopup::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_PlayerArmy = services.Require<IPlayerArmy>();
    m_PlayerSpellBook = services.Require<IPlayerSpellBook>();
    m_UnitCardService = services.Require<IDoreviUnitCardService>();
    m_SpellCardService = services.Require<IDoreviSpellCardService>();
    m_CardDetailPanel->Initialize(context);

    Relay(m_CardDetailPanel->OnNavigation, this, OnNavigation);
    Relay(m_CardDetailPanel->UnitDetails()->OnHealClick, this, OnHealClick);
    Relay(m_CardDetailPanel->HeroDetails()->OnStatAdd, this, OnStatAdd);
    // Upgrades are handled by this class itself, unlike the three requests relayed above, because
    // the price and the effects belong to the popup.
    m_CardDetailPanel->UnitDetails()->OnUpgradeClick.Subscribe(this, &CardInfoPopup::UpgradeUnit);
    m_CardDetailPanel->SpellDetails()->OnUpgradeClick.Subscribe(this, &CardInfoPopup::UpgradeSpell);
}

CardInfoPopup& CardInfoPopup::WithParams(ArmyStackCard card, Ref<UnitHealingTimer> healingTimer) {
    m_CardDetailPanel->SetUnitCard(std::move(card), healingTimer);
    return *this;
}

CardInfoPopup& CardInfoPopup::WithParams(const IUnitTemplate& unitTemplate, const DoreviUnitCard& card) {
    m_CardDetailPanel->SetUnitCard(unitTemplate, card);
    return *this;
}

CardInfoPopup& CardInfoPopup::WithParams(std::shared_ptr<DynamicHeroSpell> spell, std::shared_ptr<IConcreteCard> card) {
    m_CardDetailPanel->SetSpellCard(std::move(spell), std::move(card));
    return *this;
}

CardInfoPopup& CardInfoPopup::WithParams(const SpellCard& spellCard, const HeroSpell& spellTemplate) {
    m_CardDetailPanel->SetSpellCard(spellCard, spellTemplate);
    return *this;
}

CardInfoPopup& CardInfoPopup::WithParams(std::shared_ptr<IPlayerHero> hero) {
    m_CardDetailPanel->SetHeroCard(std::move(hero));
    return *this;
}

CardInfoPopup& CardInfoPopup::SetNavigation(int index, int cardsCount) {
    m_CardDetailPanel->SetNavigation(index, cardsCount);
    return *this;
}

// The event goes out before the base class handles the step back, so listeners are told first. It
// marks this route alone, whereas OnShowingEnded comes from OnClosed.
void CardInfoPopup::Back() {
    OnBackClick.Raise(this);
    BasePopupScreen::Back();
}

void CardInfoPopup::UpgradeUnit(ArmyStackCard card) {
    // The price is read before the upgrade, so the sum deducted is the one CheckUpgrade tested,
    // even if upgrading changes the card's details.
    const int price = card.Card->UpgradeDetails().UpgradeCost;
    if (!CheckUpgrade(*card.Card, "Unit_Card_upgrade")) {
        return;
    }
    m_UnitCardService->UpgradeDoreviCard(*card.Card);
    // An upgrade also heals the stack by its whole current losses, at no extra charge. With 3
    // losses, HealUnit is asked for 3.
    m_PlayerArmy->HealUnit(*card.Stack, card.Stack->Losses());
    m_Gold->SetValue(m_Gold->Value() - price);

    Celebrate();
    m_CardDetailPanel->UnitDetails()->UpgradeEffect(card);
    // The healing timer is looked up again after HealUnit, because the one shown before belonged
    // to the wounded stack.
    m_CardDetailPanel->SetUnitCard(card, m_PlayerArmy->GetUnitHealing(*card.Stack));
    OnUpgradeUnitClick.Raise(this, card);
}

void CardInfoPopup::UpgradeSpell(std::shared_ptr<IConcreteCard> card) {
    const int price = card->UpgradeDetails().UpgradeCost;
    if (!CheckUpgrade(*card, "Spell_Card_upgrade")) {
        return;
    }
    // The spell book entry is matched by card id before anything is upgraded or paid. A card
    // without an entry therefore costs nothing and raises no event.
    const auto* found =
        FindIf(m_PlayerSpellBook->PlayerSpells(), [&](const auto& entry) { return entry->Spell->Id() == card->Id(); });
    if (!found) {
        return;
    }
    // Copying the shared pointer keeps the spell alive and spares the later lines from relying on
    // a pointer into the list.
    const std::shared_ptr<DynamicHeroSpell> spell = *found;
    m_SpellCardService->UpgradeDoreviCard(*card);
    m_Gold->SetValue(m_Gold->Value() - price);

    Celebrate();
    m_CardDetailPanel->SpellDetails()->UpgradeEffect(spell);
    m_CardDetailPanel->SetSpellHeader(*spell, *card);
    // Listeners expect a DoreviSpellCard, so the card is fetched by its id, after the upgrade.
    OnUpgradeSpellClick.Raise(this, m_SpellCardService->GetDoreviCard(card->Id()));
}

bool CardInfoPopup::CheckUpgrade(const IConcreteCard& card, std::string reason) {
    // A card that cannot be upgraded stops the test before the gold is looked at.
    if (card.IsUpgradable() && m_Gold->HasEnought(card.UpgradeDetails().UpgradeCost, std::move(reason))) {
        return true;
    }
    // On false the popup has already been told to close, so callers must return without touching
    // the card or the gold.
    m_ScreenManager->ClosePopup<CardInfoPopup>();
    m_ScreenManager->ShowScreen<ShopScreen>()->ScrollTo(m_Gold);
    return false;
}

void CardInfoPopup::Celebrate() {
    m_UpgradeSparks->Play();
    Audio::Play("sounds/upgrade");
}

} // namespace Dorevi
