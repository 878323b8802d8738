/*
 * Shows a change of arena rank and, for a newly reached arena, its rewards and unlocked cards.
 * WithParams settles what the last showing still owed, fills the panels, and then starts the row
 * movement and a delayed ad offer. The rewards on show wait in m_Rewards until GrantRewards
 * empties it, which Back, OnClosed and the next WithParams all call.
 */
#include "ui/popups/NewArenaPopup.h"

#include "battle/spells/HeroSpell.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/text/Localization.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/rewards/RewardAmountService.h"
#include "profile/cards/services/CardUnlocking.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/league/ArenaHeader.h"
#include "ui/league/UsedCardPrefab.h"
#include "ui/rewards/views/RewardViews.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr float InterstitialDelay = 1; ///< In seconds.
constexpr float PanDelay = 1.5f;
constexpr float PanSpeed = 300; ///< Per second.
const Vector2 RewardSize{200, 200};

Card Listing(const ScriptableGameCard& card, CardType type) {
    return {card.Name(), card.Icon(), card.Rarity()->Color, type};
}

} // namespace

void NewArenaPopup::Describe(Class<NewArenaPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "NewArenaPopup", .IsPopup = true, .HideScreensUnder = true})
        .Attach(PromotionAttribute{.KeepsOffersOff = true})
        .Required("ArenaDetails", &NewArenaPopup::m_ArenaDetails)
        .Required("RewardPanel", &NewArenaPopup::m_RewardPanel)
        .Required("UnlocksPanel", &NewArenaPopup::m_UnlocksPanel)
        .Required("MoveLabbel", &NewArenaPopup::m_MoveLabbel)
        .Required("NewArenaDecoration", &NewArenaPopup::m_NewArenaDecoration);
}
ENGINE_CLASS(NewArenaPopup, BasePopupScreen);

void NewArenaPopup::Initialize(IDoreviGameContext& context) {
    ILocator<IService>& services = context.ServiceLocator();
    m_RewardPrefabService = services.Require<IRewardPrefabService>();
    m_ArenaRewardsService = services.Require<IArenaRankRewardsService>();
    m_CardUnlocking = services.Require<ICardUnlockingService>();
    m_RewardServiceFactory = services.Require<IRewardAmountServiceFactory>();
    m_AdRequestorService = services.Require<IAdEventRequest>();
    m_InterstitialInfoService = services.Require<IInterstitialInfoService>();
}

// The grant has to come first, because ShowRewards overwrites m_Rewards and an unclaimed reward
// would be lost. After a drop, or a rise to an arena that isn't new, the list stays empty and
// closing grants nothing.
Ref<NewArenaPopup> NewArenaPopup::WithParams(PlayerMovedArenaRankEvent rankMove) {
    GrantRewards(); // Those of an arena that it still shows.
    m_UnlocksPanel->Clear();
    DestroyRewardViews(*m_RewardPanel);

    // Going from 3 to 4 is a rise, and from 4 to 3 a drop. The rewards need both a rise and the
    // event's IsNewArena flag.
    const bool rose = rankMove.MovedTo > rankMove.Current;
    const bool isNew = rose && rankMove.IsNewArena;
    m_MoveLabbel->SetText(isNew ? " " : Localization::Get(rose ? "Prizes/Raised" : "Prizes/Dropped"));
    if (isNew) {
        ShowRewards(rankMove.MovedTo);
        ShowUnlocks(rankMove.MovedTo);
    }
    m_RewardPanel->Parent()->SetObjectActive(isNew);
    m_UnlocksPanel->SetObjectActive(isNew);
    m_NewArenaDecoration->SetActive(isNew);
    m_ArenaDetails->SetArena(rankMove.MovedTo);
    PanRows();
    After(InterstitialDelay, [this] { OfferInterstitial(); });
    return this;
}

void NewArenaPopup::ShowRewards(int rank) {
    m_Rewards = m_ArenaRewardsService->GetRewards(rank);
    for (const auto& reward : m_Rewards) {
        CreateRewardView(*m_RewardPrefabService, reward, m_RewardPanel)->GetRect()->SetSizeDelta(RewardSize);
    }
}

// A rank without unlocks gives null, and the panel then stays as WithParams cleared it.
void NewArenaPopup::ShowUnlocks(int rank) {
    const ArenaRankCards* unlocks = m_CardUnlocking->GetRankUnlocks(rank);
    if (!unlocks) {
        return;
    }
    std::vector<Card> cards;
    for (const auto& unit : unlocks->UnitCards) {
        cards.push_back(Listing(*unit, CardType::Unit));
    }
    for (const auto& spell : unlocks->SpellCards) {
        cards.push_back(Listing(*spell->Card(), CardType::Spell));
    }
    for (const auto& hero : unlocks->HeroCards) {
        cards.push_back(Listing(*hero, CardType::Hero));
    }
    m_UnlocksPanel->Create(cards);
}

void NewArenaPopup::PanRows() {
    for (const Ref<ScrollView>& row : GetComponentsInChildren<ScrollView>()) {
        const Ref<RectTransform> items = row->GetContent();
        // The row goes back to its left end, while its own height is kept.
        const Vector2 start(0, items->AnchoredPosition().y);
        // Ends what the last showing left running on this row, so that an old glide can't compete
        // with the new one.
        Tweens::Kill(items);
        items->SetAnchoredPosition(start);
        Tweens::DelayedCall(items, PanDelay, [=] {
            // The part of the row that doesn't fit. With items 1400 wide in a viewport of 800, 600
            // are hidden, and the glide takes 600 / 300 = 2 seconds. It is measured after the
            // delay, not at the time of the call.
            const float hidden = items->Size().x - row->Viewport()->Size().x;
            // A row scrolled by the player during the delay has a negative x and is left alone;
            // the margin of 1 forgives tiny shifts.
            const bool untouched = items->AnchoredPosition().x > -1;
            if (hidden > 0 && untouched) {
                Tweens::AnchoredMove(items, start - Vector2(hidden, 0), hidden / PanSpeed).SetEase(Ease::InOutSine);
            }
        });
    }
}

void NewArenaPopup::GrantRewards() {
    // The list is emptied before the first claim, so a further call, such as OnClosed around Back,
    // finds nothing to grant again.
    for (const auto& reward : std::exchange(m_Rewards, {})) {
        m_RewardServiceFactory->GetService(*reward)->Claim(*reward);
    }
}

void NewArenaPopup::OfferInterstitial() {
    constexpr auto Placement = AdsConfig::InterstitialPlacements::NewArena;
    if (m_InterstitialInfoService->CanShowInterstitial(Placement)) {
        m_AdRequestorService->ShowInterestial(EnumName(Placement));
    }
}

void NewArenaPopup::Back() {
    BasePopupScreen::Back();
    GrantRewards();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

} // namespace Dorevi
