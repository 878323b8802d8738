/*
 * Prepares a practice fight against a given opponent and tidies up after it. WithParams stores the
 * opponent and schedules SetUp, which fills the panels and selects the current hero through
 * ChangeHero. Changes to the hero or the army slots are written straight to the player's data, so
 * they remain after the popup is closed. FightClick notes the hero's mana, opens the combat screen
 * and closes the popup; OnGameFinished then restores the mana and shows the result.
 */
#include "ui/cards/FightDetailPopup.h"

#include "engine/canvas/controls/Dropdown.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/screens/IScreenManager.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/battle/CombatScreen.h"
#include "ui/cards/details/ArmyPanels.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/management/FightDetailNavigationPanel.h"
#include "ui/cards/slots/HeroArmyCardsPanel.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"
#include "ui/cards/views/HeroHeaders.h"
#include "ui/popups/fight/CombatFinishedPopup.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void FightDetailPopup::Describe(Class<FightDetailPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "FightDetailPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("OponentPanel", &FightDetailPopup::m_OponentPanel)
        .Required("OponentArmy", &FightDetailPopup::m_OponentArmy)
        .Required("Navigation", &FightDetailPopup::m_Navigation)
        .Required("HeroArmy", &FightDetailPopup::m_HeroArmy)
        .Required("ArmyCardsPanel", &FightDetailPopup::m_ArmyCardsPanel)
        .Required("SpellLibrary", &FightDetailPopup::m_SpellLibrary)
        .Required("UnitInfoPanel", &FightDetailPopup::m_UnitInfoPanel)
        .Required("HeroPanel", &FightDetailPopup::m_HeroPanel)
        .Required("HeroSelector", &FightDetailPopup::m_HeroSelector)
        .Method("FightClick", &FightDetailPopup::FightClick)
        .Method("ArmyClick", &FightDetailPopup::ArmyClick)
        .Method("SpellClick", &FightDetailPopup::SpellClick);
}
ENGINE_CLASS(FightDetailPopup, BasePopupScreen);

void FightDetailPopup::Initialize(IDoreviGameContext& context) {
    m_PlayerArmy = context.ServiceLocator().Require<IPlayerArmy>();
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
    m_Configuration = context.ServiceLocator().Require<IDoreviConfiguration>();
    m_PlayerSetups = context.ServiceLocator().Require<IPlayerSetupFactory>();
    m_PlayerSpellBook = context.ServiceLocator().Require<IPlayerSpellBook>();
    m_InterstitialInfoService = context.ServiceLocator().Require<IInterstitialInfoService>();
    m_AdRequestorService = context.ServiceLocator().Require<IAdEventRequest>();
    m_HeroPanel->Initialize(context);
    m_ArmyCardsPanel->Initialize(context);
    m_Navigation->Initialize(context);
    m_HeroArmy->Initialize(context);

    m_ArmyCardsPanel->OnUnitClick.Subscribe(this,
                                            [this](Ref<UnitStackCardPrefab>, ArmyStackCard card) { ShowUnit(card); });
    m_UnitInfoPanel->OnHealClick.Subscribe(this, &FightDetailPopup::HealByVideo);
    // Filling or emptying a slot edits the hero's real army at once. The slot's index is passed
    // along as the unit's position.
    m_HeroArmy->OnSlotFilled.Subscribe(this, [this](Ref<HeroArmyCardSlot> slot) {
        m_PlayerDorevi->AddUnitToHero(slot->FilledCard().Id, slot->Index());
    });
    m_HeroArmy->OnEmptied.Subscribe(
        this, [this](Ref<HeroArmyCardSlot> slot) { m_PlayerDorevi->RemoveUnitFromHero(slot->FilledCard().Id); });
    m_HeroSelector->OnValueChanged.Subscribe(this, &FightDetailPopup::ChangeHero);
}

FightDetailPopup& FightDetailPopup::WithParams(GeneratedOponent oponent) {
    m_Oponent = std::move(oponent);
    // SetUp reads m_Oponent, so the opponent is stored first, and the work waits until the popup
    // has started.
    EnsureAfterStartRun(Guarded(this, [this] { SetUp(); }));
    return *this;
}

void FightDetailPopup::FightClick() {
    // Copies of the army fight, so that the army itself loses nothing, and goes on healing meanwhile.
    const auto player = m_PlayerSetups->ConstructDefaultPlayer(0);
    // These two flags make the fight a practice. Without the first, the losses would be kept after
    // the battle.
    player->SetPersistLoses(false);
    player->SetPractice(true);
    // The hero itself is kept, not just its mana, so the right one gets the mana back even if
    // another hero is chosen in the meantime.
    m_Leader = m_PlayerDorevi->PlayerHero();
    m_LeaderMana = m_Leader->CurrentMana();
    const PlayerSetups players{player, m_PlayerSetups->ConstructDefaultOpponent(1, m_Oponent)};
    m_ScreenManager->ShowScreen<CombatScreen>()->WithParams(players, 0).WithBackScreen<BattleScreen>();
    // The subscription is made for this one fight and has to outlast the closing of the popup
    // below, since the result arrives later.
    CombatScreen::OnGameFinished.Subscribe(this, &FightDetailPopup::OnGameFinished);
    m_ScreenManager->ClosePopup<FightDetailPopup>();
}

void FightDetailPopup::ArmyClick() {
    m_Navigation->NavigateArmy();
}

void FightDetailPopup::SpellClick() {
    m_Navigation->NavigateSpell();
}

int FightDetailPopup::GetSpellSlotUnlockValue(int index) const {
    return m_Configuration->HeroConfig()->GetSpelltSlotUnlockRank(index);
}

void FightDetailPopup::SetUp() {
    const std::vector<ArmyStackCard> cards = m_PlayerArmy->GetCardArmy();
    m_ArmyCardsPanel->Init(cards);
    // The first card is shown as a default. With an empty army the unit panel is left untouched.
    if (!cards.empty()) {
        ShowUnit(cards.front());
    }
    m_SpellLibrary->Init(m_PlayerSpellBook->GetCardSpellBook());
    m_OponentPanel->SetHero(*m_Oponent.OponentHero, 0);
    m_OponentArmy->Create(m_Oponent.OponentHero->GetArmy());

    std::vector<DropdownOption> options;
    // Options are added in the order of the player's hero list, so a dropdown index is also an
    // index into that list, which ChangeHero relies on.
    for (const std::shared_ptr<CardsPlayerHero>& hero : m_PlayerDorevi->PlayerDorevi()) {
        options.push_back({hero->Name(), hero->Icon()});
    }
    const int current = IndexOf(m_PlayerDorevi->PlayerDorevi(), m_PlayerDorevi->PlayerHero());
    m_HeroSelector->SetOptions(std::move(options));
    // The value is set silently because the dropdown's event is bound to ChangeHero, which the
    // next line calls directly. A notification would run it twice.
    m_HeroSelector->SetValueWithoutNotify(current);
    ChangeHero(current);
}

void FightDetailPopup::ChangeHero(int index) {
    const std::shared_ptr<CardsPlayerHero> hero = m_PlayerDorevi->PlayerDorevi().at(index);
    // The current hero has to change before FillArmy, which reads the army of whichever hero is
    // current.
    m_PlayerDorevi->ChangeHero(hero);
    m_HeroPanel->SetDetails(hero);
    FillArmy();
}

void FightDetailPopup::FillArmy() {
    // The slots are cleared first, so that GetFreeSlot does not skip over places still held by the
    // previous hero's units.
    m_HeroArmy->ShowEmpty();
    for (const ArmyStackCard& card : m_PlayerDorevi->GetHeroCardArmy()) {
        m_HeroArmy->FillSlot(m_HeroArmy->GetFreeSlot(), card);
    }
}

void FightDetailPopup::ShowUnit(ArmyStackCard card) {
    // The healing timer is looked up at each call, so calling this again after a heal also renews
    // the timer shown.
    m_UnitInfoPanel->SetCard(card, m_PlayerArmy->GetUnitHealing(*card.Stack));
}

void FightDetailPopup::HealByVideo(ArmyStackCard card) {
    // The card is captured by value, because the video ends after this method has returned.
    // Without a reward nothing changes; with one, the whole losses are healed and both the card
    // list and the unit panel are redrawn.
    const auto heal = [this, card](bool rewarded) {
        if (rewarded) {
            m_PlayerArmy->HealUnit(*card.Stack, card.Stack->Losses());
            m_ArmyCardsPanel->Refresh(card);
            ShowUnit(card);
        }
    };
    // The answer does not affect the healing. It only travels with the request as a parameter.
    const bool interstitial =
        m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::AfterRewardVideo, false);
    m_AdRequestorService->ShowRewarded(Guarded(this, heal), "fight_detail_heal_army", {Value(interstitial)});
}

void FightDetailPopup::OnGameFinished(const BattleStatistics& statistics) {
    // The event is static, so a subscription left in place would also fire for later fights, when
    // m_Leader is already null. FightClick subscribes again for each practice. The mana then goes
    // back to its noted value: a hero who entered with 40, was filled to 100 and spent down to 15
    // leaves with 40.
    CombatScreen::OnGameFinished.UnsubscribeAll(this);
    // The battle fills the mana at its start, and spells then spend it.
    std::exchange(m_Leader, nullptr)->SetCurrentMana(m_LeaderMana);
    m_ScreenManager->ShowScreen<CombatFinishedPopup>()->WithParams(statistics.Result, ClassRef::Of<BattleScreen>());
}

} // namespace Dorevi
