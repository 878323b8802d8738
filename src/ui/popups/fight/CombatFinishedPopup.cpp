#include "ui/popups/fight/CombatFinishedPopup.h"

#include "battle/turns/IDoreviPlayer.h"
#include "engine/canvas/Text.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/RewardChest.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/cards/details/ArmyPanels.h"
#include "ui/cards/details/HeroLevelDetails.h"
#include "ui/cards/views/HeroHeaders.h"
#include "ui/rewards/views/BattleRewardsPanel.h"
#include "ui/sound/SoundEffect.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CombatFinishedPopup::Describe(Class<CombatFinishedPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CombatFinishedPopup", .IsPopup = true, .HideScreensUnder = true})
        .Required("PlayerPanel", &CombatFinishedPopup::m_PlayerPanel)
        .Required("OpponentPanel", &CombatFinishedPopup::m_OpponentPanel)
        .Required("PlayerName", &CombatFinishedPopup::m_PlayerName)
        .Required("OpponentName", &CombatFinishedPopup::m_OpponentName)
        .Required("PlayerHeroLevelDetails", &CombatFinishedPopup::m_PlayerHeroLevelDetails)
        .Required("HeroExperianceRewardType", &CombatFinishedPopup::m_HeroExperianceRewardType)
        .Required("Loses", &CombatFinishedPopup::m_Loses)
        .Required("NoLoses", &CombatFinishedPopup::m_NoLoses)
        .Required("Rewards", &CombatFinishedPopup::m_Rewards)
        .Required("NoRewards", &CombatFinishedPopup::m_NoRewards)
        .Field("Casualties", &CombatFinishedPopup::m_Casualties)
        .Field("PracticeNote", &CombatFinishedPopup::m_PracticeNote)
        .Field("Trophies", &CombatFinishedPopup::m_Trophies)
        .Required("HeaderWin", &CombatFinishedPopup::m_HeaderWin)
        .Required("HeaderLose", &CombatFinishedPopup::m_HeaderLose)
        .Required("ResultSound", &CombatFinishedPopup::m_ResultSound);
}
ENGINE_CLASS(CombatFinishedPopup, BasePopupScreen);

void CombatFinishedPopup::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_Rewards->Initialize(context);
    m_AdRequestorService = services.Require<IAdEventRequest>();
    m_InterstitialInfoService = services.Require<IInterstitialInfoService>();
}

// Drops the old callback at once, so OnBackCallback has to be called after this method or its
// action is lost.
CombatFinishedPopup& CombatFinishedPopup::WithParams(const CombatEndedEvent& result, ClassRef backScreen) {
    m_OnBackCallback = nullptr;
    if (m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::AfterFight)) {
        m_AdRequestorService->ShowInterestial("AfterFight");
    }
    ShowDetails(result);
    m_BackScreen = backScreen;
    m_Rewards->Clear();
    // A practice costs and wins nothing, which the note says in place of the spoils and the losses.
    const bool practice = result.Practice && m_PracticeNote;
    m_NoRewards->SetActive(!practice);
    MonoExtensions::SetActive(m_PracticeNote, practice);
    MonoExtensions::SetActive(m_Casualties, !practice);
    for (const Ref<SceneObject>& trophy : m_Trophies) {
        trophy->SetActive(!result.Practice);
    }
    return *this;
}

// The chest is copied into the lambda, so the caller's own may go away before the step runs.
CombatFinishedPopup& CombatFinishedPopup::WithChest(RewardChest chest) {
    EnsureAfterStartRun([=, this] { SetChestReward(chest); });
    return *this;
}

CombatFinishedPopup& CombatFinishedPopup::WithRewards(GameCurrencyRewards rewards) {
    EnsureAfterStartRun([=, this] { SetCurrencyRewards(rewards); });
    return *this;
}

CombatFinishedPopup& CombatFinishedPopup::OnBackCallback(std::function<void()> action) {
    m_OnBackCallback = std::move(action);
    return *this;
}

// Player one of the result is taken as the player whose level, losses and win are shown; player
// two just supplies the opponent's hero and name.
void CombatFinishedPopup::ShowDetails(const CombatEndedEvent& result) {
    const PlayerResult& player = result.PlayerOneResult;
    const IDoreviPlayer& opponent = *result.PlayerTwoResult.Player;
    m_PlayerHeroLevelDetails->SetHero(*player.Player->PlayerHero());
    m_PlayerPanel->SetHero(*player.Player->PlayerHero(), 0);
    m_PlayerName->SetLiteral(true);
    m_PlayerName->SetText(player.Player->PlayerName());
    m_OpponentPanel->SetHero(*opponent.PlayerHero(), 0);
    m_OpponentName->SetLiteral(true);
    m_OpponentName->SetText(opponent.PlayerName());
    m_HeaderWin->SetActive(player.Win);
    m_HeaderLose->SetActive(!player.Win);
    // Index 0 is the win and 1 the defeat. The list needs both sounds, since at() throws when the
    // index is out of range.
    m_ResultSound.at(player.Win ? 0 : 1)->Play();
    ShowLosses(player);
}

// Keeps the stacks for which HasLoos holds. With three stacks of which one has losses, the panel
// gets that one; with none, the panel is hidden and m_NoLoses takes its place.
void CombatFinishedPopup::ShowLosses(const PlayerResult& player) {
    StackList losses;
    std::ranges::copy_if(player.UnitState, std::back_inserter(losses), &UnitCombat::HasLoos);
    m_Loses->Create(losses);
    m_Loses->SetObjectActive(!losses.empty());
    m_NoLoses->SetActive(losses.empty());
}

void CombatFinishedPopup::SetCurrencyRewards(const GameCurrencyRewards& rewards) {
    m_Rewards->SetCurrencyRewards(rewards);
    if (!rewards.Rewards.empty()) {
        m_NoRewards->SetActive(false);
    }
    // Looks for the hero's experience among the currencies, and stays null if the battle gave
    // none. The pointer leads into the argument, so it mustn't be kept after this call.
    const CurrencyChange* gain = FindIf(
        rewards.Rewards, [&](const CurrencyChange& change) { return change.Currency == m_HeroExperianceRewardType; });
    // A hero at the highest level has no further progress to show, so the bar isn't animated even
    // if experience was handed in.
    if (const auto hero = m_PlayerDorevi->PlayerHero(); gain && !hero->IsMaxLevel()) {
        m_PlayerHeroLevelDetails->AnimateExperianceGain(*hero, gain->Value, 0.6f);
    }
}

// Unlike the other two setters there is no empty case here: any chest counts as a reward.
void CombatFinishedPopup::SetChestReward(const RewardChest& chest) {
    m_Rewards->SetChestReward(chest);
    m_NoRewards->SetActive(false);
}

void CombatFinishedPopup::SetCardRewards(const RewardList& cards) {
    m_Rewards->SetCardRewards(cards);
    if (!cards.empty()) {
        m_NoRewards->SetActive(false);
    }
}

// The callback comes after the request for the back screen, so whatever it opens is asked for
// later than that screen. The waits for closing end last, once the callback has returned.
void CombatFinishedPopup::Back() {
    BasePopupScreen::Back();
    m_ScreenManager->ShowScreen(m_BackScreen);
    // Taken out of the field before it runs, so a second Back can't repeat it and the callback may
    // store a new one.
    if (const auto callback = std::exchange(m_OnBackCallback, nullptr)) {
        callback();
    }
    EndWaitsForClose();
}

} // namespace Dorevi
