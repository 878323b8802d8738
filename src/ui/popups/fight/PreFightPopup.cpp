/*
 * Lets the player mend and rearrange the hero's army before a battle, then starts the battle
 * through a stored action. WithParams fills the slots, follows the healing timer and sets the
 * offers; WithOpponent and WithCaption come after it, as it hides the opponent and sets a default
 * caption. Edits in the slots go straight to the roster, and the healing methods refill the slots
 * from there. While there are wounded, EveryFrame keeps the offers up to date; the countdown text
 * comes from the timer's own event.
 */
#include "ui/popups/fight/PreFightPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/core/time/DateTimeHelper.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/army/PlayerSetup.h"
#include "profile/healing/UnitHealingTimer.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/settings/IGameSessionService.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/cards/CardManagmentScreen.h"
#include "ui/cards/Healing.h"
#include "ui/cards/details/ArmyPanels.h"
#include "ui/cards/slots/HeroArmyCardsPanel.h"
#include "ui/cards/slots/UnitCardSelector.h"
#include "ui/common/ITooltipService.h"
#include "ui/rewards/views/BattleRewardsPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PreFightPopup::Describe(Class<PreFightPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "PreFightPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("Caption", &PreFightPopup::m_Caption)
        .Required("HeroArmy", &PreFightPopup::m_HeroArmy)
        .Required("HeroHeader", &PreFightPopup::m_HeroHeader)
        .Required("UnitSelector", &PreFightPopup::m_UnitSelector)
        .Required("BattleRewards", &PreFightPopup::m_BattleRewards)
        .Required("OpponentArmy", &PreFightPopup::m_OpponentArmy)
        .Required("OpponentPanel", &PreFightPopup::m_OpponentPanel)
        .Required("FightButton", &PreFightPopup::m_FightButton)
        .Required("FightAnywayButton", &PreFightPopup::m_FightAnywayButton)
        .Required("GoldHealButton", &PreFightPopup::m_GoldHealButton)
        .Required("VideoHealButton", &PreFightPopup::m_VideoHealButton)
        .Required("HealPanel", &PreFightPopup::m_HealPanel)
        .Required("FullyHealedTimer", &PreFightPopup::m_FullyHealedTimer)
        .Required("TimerLabel", &PreFightPopup::m_TimerLabel)
        .Required("FulleHealedFill", &PreFightPopup::m_FulleHealedFill)
        .Required("HealAllButtonCost", &PreFightPopup::m_HealAllButtonCost)
        .Required("HealAllButtonCoin", &PreFightPopup::m_HealAllButtonCoin)
        .Required("Gold", &PreFightPopup::m_Gold)
        .Field("FreeHealTime", &PreFightPopup::m_FreeHealTime)
        .Field("OnHealed", &PreFightPopup::m_OnHealed)
        .Method("FightClick", &PreFightPopup::FightClick)
        .Method("HealAllClick", &PreFightPopup::HealAllClick)
        .Method("ReviveClick", &PreFightPopup::ReviveClick);
}
ENGINE_CLASS(PreFightPopup, BasePopupScreen);

// True when nobody can fight or when more than two units are missing over the whole army. Stacks
// that lost 1 and 1 make 2, which is tolerated; 2 and 1 make 3, which is not.
bool PreFightPopup::IsNeeded(const IPlayerDorevi& roster) {
    constexpr int TolerableLosses = 2;
    int missing = 0;
    for (const ArmyStackCard& card : WoundedCards(roster)) {
        missing += card.Stack->Losses();
    }
    return !HasFighters(roster) || missing > TolerableLosses;
}

void PreFightPopup::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_TooltipService = services.Require<ITooltipService>();
    m_GameSessionService = services.Require<IGameSessionService>();
    m_AdRequestorService = services.Require<IAdEventRequest>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_PlayerArmy = services.Require<IPlayerArmy>();
    m_InterstitialInfoService = services.Require<IInterstitialInfoService>();

    m_BattleRewards->Initialize(context);
    m_HeroArmy->Initialize(context);
    m_UnitSelector->Initialize(context);
    m_HeroArmy->OnSlotFilled.Subscribe(this, &PreFightPopup::SlotFilled);
    m_HeroArmy->OnEmptied.Subscribe(this, &PreFightPopup::SlotEmptied);
    // Filled and empty slots share one handler, so a click on either opens the unit selector
    // unless the slot is locked.
    m_HeroArmy->OnSlotClick.Subscribe(this, &PreFightPopup::SlotClick);
    m_HeroArmy->OnEmptySlotClick.Subscribe(this, &PreFightPopup::SlotClick);
    m_HeroHeader->OnCardClick.Subscribe(this, [this](auto&&...) { HeroClick(); });
}

PreFightPopup& PreFightPopup::WithParams(std::function<void()> fightClickAction) {
    m_FightClickAction = std::move(fightClickAction);
    m_OpponentPanel->SetActive(false);
    m_BattleRewards->Clear();
    m_UnitSelector->Hide();
    m_HeroHeader->SetHeroCard(m_PlayerDorevi->PlayerHero());
    FillArmy();

    // The countdown is blanked before the offers are refreshed, because with nobody wounded
    // RefreshOffers ends in ShowFullyHealed, which writes the final text and hides the label. In
    // the other order those would be overwritten.
    m_FullyHealedTimer->SetText("");
    m_FulleHealedFill->SetFillAmount(0);
    m_TimerLabel->SetObjectActive(true);
    FollowHealing(LatestHealing());
    m_UpdateHealCosts = true;
    RefreshOffers();
    return WithCaption(Localization::Get("Captions/Revive_army"));
}

PreFightPopup& PreFightPopup::WithOpponent(const IPlayerSetup& opponent) {
    m_OpponentPanel->SetActive(true);
    m_OpponentArmy->Create(opponent.GetArmy());
    return *this;
}

PreFightPopup& PreFightPopup::WithCaption(std::string caption) {
    m_Caption->SetText(std::move(caption));
    return *this;
}

// Without fighters the popup stays open and the action is kept for a later try.
void PreFightPopup::FightClick() {
    if (!HasFighters(*m_PlayerDorevi)) {
        m_TooltipService->Show("Please fill units to your army", m_HeroArmy->GetTransform());
        return;
    }
    m_ScreenManager->ClosePopup<PreFightPopup>();
    // The action leaves the field before it runs, so a second click can't start the same battle
    // twice.
    if (const auto fight = std::exchange(m_FightClickAction, nullptr)) {
        fight();
    }
}

// The army

void PreFightPopup::FillArmy() {
    // Works in two passes. Cards with a stored position get their slot first, and the rest then
    // take what is free. With cards 5 and 7 and a stored position for 7 alone, 5 has to wait;
    // placed at once, it could take the slot that belongs to 7.
    m_HeroArmy->ShowEmpty();

    const OrderedMap<int, int>& positions = m_PlayerDorevi->PlayerHero()->StackPositions;
    std::vector<ArmyStackCard> waiting;
    for (const ArmyStackCard& card : m_PlayerDorevi->GetHeroCardArmy()) {
        // A stored position for which the panel has no slot also gives null, so such a card waits
        // like one without a position.
        if (const auto slot = positions.Contains(card.Id) ? m_HeroArmy->GetSlot(positions.At(card.Id)) : nullptr) {
            slot->SetCard(card);
            ShowHealingOf(*slot);
        } else {
            waiting.push_back(card);
        }
    }
    for (const ArmyStackCard& card : waiting) {
        HeroArmyCardsPanel::FillSlot(m_HeroArmy->GetFreeSlot(), card);
    }
}

void PreFightPopup::ShowHealingOf(HeroArmyCardSlot& slot) const {
    slot.CardFill()->SetHealingTimer(m_PlayerArmy->GetUnitHealing(*slot.FilledCard().Stack));
}

// Stores the unit at the slot's index. The new unit may be the one that heals longest, so the
// timer to follow is looked up again.
void PreFightPopup::SlotFilled(Ref<HeroArmyCardSlot> slot) {
    m_PlayerDorevi->AddUnitToHero(slot->FilledCard().Id, slot->Index());
    ShowHealingOf(*slot);
    FollowHealing(LatestHealing());
}

void PreFightPopup::SlotEmptied(Ref<HeroArmyCardSlot> slot) {
    // Reads the removed card from the slot, so the slot must still hold it when OnEmptied is
    // raised.
    m_PlayerDorevi->RemoveUnitFromHero(slot->FilledCard().Id);
    FollowHealing(LatestHealing());
}

void PreFightPopup::SlotClick(Ref<HeroArmyCardSlot> slot) {
    if (!slot->Locked()) {
        ShowSelectorFor(slot);
    }
}

void PreFightPopup::ShowSelectorFor(Ref<HeroArmyCardSlot> slot) {
    m_UnitSelector->ShowSelectorFor(std::move(slot));
}

void PreFightPopup::HeroClick() {
    m_ScreenManager->ShowScreen<CardManagmentScreen>()->WithNavigation(NavigationTab::Dorevi);
    Back();
}

// The offers to heal it

int PreFightPopup::HealCost() const {
    return HealingCost(*m_PlayerArmy, WoundedCards(*m_PlayerDorevi));
}

// False when nothing is healing. The limit is in seconds and is itself excluded: with
// m_FreeHealTime at 300, a timer with 299 left counts and one with exactly 300 doesn't.
bool PreFightPopup::HealsSoonAnyway() const {
    const Ref<UnitHealingTimer> timer = LatestHealing();
    return timer && TimeLeft(*timer, Time::LocalNow()).TotalSeconds() < m_FreeHealTime;
}

bool PreFightPopup::IsHealingFree() const {
    return m_GameSessionService->Session().FreeRefils > 0 || HealsSoonAnyway();
}

// Tries the free ways first, then gold, and otherwise points at the gold button with a tooltip.
// With nobody wounded it returns early, so that no refill or gold is spent for nothing.
void PreFightPopup::HealAllClick() {
    if (WoundedCards(*m_PlayerDorevi).empty()) {
        return;
    }
    if (IsHealingFree()) {
        // A refill is spent just when the short time left doesn't make the healing free already:
        // of 2 refills, 2 or 1 remain. It can't fall below zero, since without the short time
        // IsHealingFree requires at least one. This has to come before the healing, which changes
        // the timer that HealsSoonAnyway reads.
        m_GameSessionService->Session().FreeRefils -= HealsSoonAnyway() ? 0 : 1;
        HealWounded();
    } else if (const int cost = HealCost(); m_Gold->HasEnought(cost, "PreFightHeal")) {
        // Takes the same amount that was checked above, as the cost is worked out once per click.
        m_Gold->SetValue(m_Gold->Value() - cost);
        HealWounded();
    } else {
        m_TooltipService->Show(Localization::Get("PreFight/NoGold"), m_GoldHealButton->GetTransform(), true);
    }
}

// Heals at once if the army is nearly ready, and otherwise in return for a video. A video that
// ends without its reward changes nothing.
void PreFightPopup::ReviveClick() {
    if (HealsSoonAnyway()) {
        HealArmy();
        return;
    }
    // Decided before the video is requested and handed over with that request.
    const bool mayFollowWithAd =
        m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::AfterRewardVideo);
    const auto healIfWatched = [this](bool rewarded) {
        if (rewarded) {
            HealArmy();
        }
    };
    m_AdRequestorService->ShowRewarded(Guarded(this, healIfWatched), "heal_army", {mayFollowWithAd});
}

// Gives each wounded stack back its full losses, then refills the slots so that they show the
// healed state before OnHealed is raised. The offers aren't touched here; the next EveryFrame
// finds nobody wounded and changes them.
void PreFightPopup::HealWounded() {
    for (const ArmyStackCard& card : WoundedCards(*m_PlayerDorevi)) {
        m_PlayerArmy->HealUnit(*card.Stack, card.Stack->Losses());
    }
    FillArmy();
    m_OnHealed.Raise();
}

void PreFightPopup::HealArmy() {
    m_PlayerArmy->HealHeroArmy(*m_PlayerDorevi->PlayerHero());
    FillArmy();
    m_OnHealed.Raise();
}

void PreFightPopup::EveryFrame() {
    // The price and the free offer depend on the time left, so they are worked out anew in each
    // frame while the flag holds.
    if (m_UpdateHealCosts) {
        RefreshOffers();
    }
}

void PreFightPopup::RefreshOffers() {
    // The flag clears itself. The refresh that first finds nobody wounded still swaps the buttons
    // and shows the full state, and the frames after it skip the work.
    m_UpdateHealCosts = !WoundedCards(*m_PlayerDorevi).empty();
    m_HealPanel->SetActive(m_UpdateHealCosts);
    // The three offers appear together and the plain fight button takes their place once all are
    // healed, so a wounded army is sent out through the "anyway" button.
    for (const Ref<Button>& offer : {m_GoldHealButton, m_VideoHealButton, m_FightAnywayButton}) {
        offer->SetObjectActive(m_UpdateHealCosts);
    }
    m_FightButton->SetObjectActive(!m_UpdateHealCosts);
    if (!m_UpdateHealCosts) {
        ShowFullyHealed();
        return;
    }
    const bool isFree = IsHealingFree();
    m_HealAllButtonCost->SetText(isFree ? Localization::Get("Button/Free") : Localization::Number(HealCost()));
    m_HealAllButtonCoin->SetActive(!isFree);
}

// The countdown

Ref<UnitHealingTimer> PreFightPopup::LatestHealing() const {
    return m_PlayerArmy->GetLatestHealingUnit(*m_PlayerDorevi->PlayerHero());
}

// Keeps at most one subscription: the last timer is let go before the new one is taken, even if
// both are the same. Null just stops the following.
void PreFightPopup::FollowHealing(Ref<UnitHealingTimer> timer) {
    if (const Ref<UnitHealingTimer> last = std::exchange(m_LasteHealedUnit, timer)) {
        last->OnTimerUpdate.Unsubscribe(this, &PreFightPopup::ShowCountdown);
    }
    if (timer) {
        timer->OnTimerUpdate.Subscribe(this, &PreFightPopup::ShowCountdown);
    }
}

void PreFightPopup::ShowCountdown(Ref<UnitHealingTimer> timer, const HealthTimerUpdateParams& progress) {
    m_FullyHealedTimer->SetText(DateTimeHelper::FormatTimeIntervalCountdown(progress.Reaminig));
    m_FulleHealedFill->SetFillAmount(progress.FullyHealedPortion);
}

void PreFightPopup::ShowFullyHealed() {
    // The timer is let go first, so that a late update can't write a countdown over the final
    // text.
    FollowHealing(nullptr);
    m_FulleHealedFill->SetFillAmount(1);
    m_FullyHealedTimer->SetText(Localization::Get("Info/Army_Full"));
    m_TimerLabel->SetObjectActive(false);
}

} // namespace Dorevi
