/*
 * Runs the shop screen: it fills the product panels, opens details, carries out purchases and
 * hands out video rewards. Clicking a card, currency or chest opens SchopItemDetailPopup, whose
 * buy events come back here, while in-app products and special offers go straight to their
 * purchase. When the player cannot pay, the screen scrolls to where that currency is sold.
 * Initialize subscribes to the panels, OnStart fills them once, and Init refreshes them on each
 * visit. Card offers also follow a timer while the screen is enabled, and special offers are
 * compared every frame.
 */
#include "ui/shop/ShopScreen.h"

#include "economy/RewardEvents.h"
#include "economy/offers/OfferEvents.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "economy/rewards/portions/ShopVideoRewardsManager.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/text/Localization.h"
#include "framework/ads/IAdEventRequest.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/shop/ProductPanels.h"
#include "framework/shop/offers/ISpecialOffersAggregator.h"
#include "profile/progress/IBattleProgressService.h"
#include "services/ads/InterstitialInfoService.h"
#include "ui/popups/GenericDoreviPopup.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/shop/popups/SchopItemDetailPopup.h"
#include "ui/shop/widgets/AdEntries.h"
#include "ui/shop/widgets/CardPurchaseSlots.h"
#include "ui/shop/widgets/SpecialOfferPrefabs.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CurrencyScrollPosition::Describe(Class<CurrencyScrollPosition>& type) {
    type.Required("Currency", &CurrencyScrollPosition::Currency)
        .Field("ScrollValue", &CurrencyScrollPosition::ScrollValue);
}

// The strings are separate from the member names, so renaming a member must leave a key such as
// "CurrnecyPositions" as it is spelled here.
void ShopScreen::Describe(Class<ShopScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "ShopScreen", .HideScreensUnder = true})
        .Attach(PromotionAttribute{.OffersOnLeaving = true})
        .Required("Scroller", &ShopScreen::m_Scroller)
        .Required("CardOffersPanel", &ShopScreen::m_CardOffersPanel)
        .Required("InGameProducts", &ShopScreen::m_InGameProducts)
        .Required("IappProducts", &ShopScreen::m_IappProducts)
        .Required("ChestProducts", &ShopScreen::m_ChestProducts)
        .Required("SpecialOffers", &ShopScreen::m_SpecialOffers)
        .Field("CurrnecyPositions", &ShopScreen::m_CurrnecyPositions)
        .Required("VideoRewardPrefab", &ShopScreen::m_VideoRewardPrefab)
        .Required("OfferwallRewardPrefab", &ShopScreen::m_OfferwallRewardPrefab);
}
ENGINE_CLASS(ShopScreen, ScreenView);

void ShopScreen::Initialize(IDoreviGameContext& context) {
    const ILocator<IService>& services = context.ServiceLocator();
    m_CardOfferManager = services.Require<IShopCardOffersService>();
    m_ShopVideoRewards = services.Require<IShopVideoRewardsService>();
    m_SpecialOffersManager = services.Require<ISpecialOffersAggregator>();
    m_PlayerProgress = services.Require<IBattleProgressService>();
    m_AdRequestorService = services.Require<IAdEventRequest>();
    m_DoreviRewardService = services.Require<IDoreviRewardService>();
    m_EventAggregator = services.Require<IEventAggregator>();
    m_InterstitialInfoService = services.Require<IInterstitialInfoService>();

    m_CardOffersPanel->OnClick.Subscribe(this, [this](Ref<CardPurchaseSlot> slot) { ShowDetail(slot->Offer()); });

    m_InGameProducts->OnProductClick.Subscribe(this, &ShopScreen::ShowDetail<Ref<InGameExchangeProduct>>);
    m_InGameProducts->OnProductBuyFailed.Subscribe(this, &ShopScreen::ProductBuyFail);
    // This lambda captures nothing of the screen, so it is subscribed without an owner. It passes
    // the purchase on to a wider event, as the similar ones below do.
    m_InGameProducts->OnProductBought.Subscribe(
        [](Ref<InGameExchangeProduct> product) { OnCurrencyProductBought.Raise(product); });

    m_ChestProducts->OnProductClick.Subscribe(this, &ShopScreen::ShowDetail<Ref<InGameChestProduct>>);
    m_ChestProducts->OnProductBuyFailed.Subscribe(this, &ShopScreen::ProductBuyFail);
    m_ChestProducts->OnProductBought.Subscribe(
        [](Ref<InGameChestProduct> product) { OnChesProductBought.Raise(product); });

    // No detail popup here: the click starts the purchase directly, and the result comes through
    // the two events below.
    m_IappProducts->OnProductClick.Subscribe([](Ref<ShopProduct> product) { product->TryToPurchase(); });
    m_IappProducts->OnProductBought.Subscribe([](Ref<ShopProduct> product) { OnInAppProductBought.Raise(product); });
    m_IappProducts->OnProductBuyFailed.Subscribe(
        [](const GameProductEventArgs& failure) { OnInAppProductFail.Raise(failure.Product.As<ShopProduct>()); });

    m_SpecialOffers->OnProductClick.Subscribe([](Ref<ISpecialOffer> offer) { offer->GetProduct()->TryToPurchase(); });
    m_SpecialOffers->OnProductBought.Subscribe(this, &ShopScreen::OnSpecialOfferBought);

    // Redraws the texts in the new language. Passing true keeps this from counting as another
    // showing of the offers.
    Localization::OnLanguageChanged.Subscribe(this, [this] { Refresh(true); });
}

// The video and offerwall entries are placed in a panel's content before that panel's Init, so
// they are already there when it runs.
void ShopScreen::OnStart() {
    m_CardOffersPanel->Init(m_CardOfferManager->SlotCount());

    AddVideoEntry(m_ShopVideoRewards->CoinsRewardPortion(), m_InGameProducts->PanelContent());
    m_InGameProducts->Init();

    AddVideoEntry(m_ShopVideoRewards->GemsRewardPortion(), m_IappProducts->PanelContent());
    m_OfferwallReward = Instantiate(m_OfferwallRewardPrefab, m_IappProducts->PanelContent());
    m_OfferwallReward->OnRewardAction = Guarded(this, [this] { m_AdRequestorService->ShowOfferwall({}); });
    m_IappProducts->Init();

    AddVideoEntry(m_ShopVideoRewards->ChestRewardPortion(), m_ChestProducts->PanelContent());
    m_ChestProducts->Init();

    SetupCardOffers();
}

void ShopScreen::Init(const ScreenParams& initParams) {
    ScreenView::Init(initParams);
    // Each visit opens on the day's cards at the top; a scroll to a currency comes after this.
    EnsureAfterStartRun([this] {
        Refresh(false);
        m_Scroller->SetVerticalPosition(1);
    });
}

void ShopScreen::Back() {
    ScreenView::Back();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

// Moves to the first position listed for the currency over half a second, and stays put if there
// is none. The earlier tween and any movement left from a drag are stopped first, or they would
// pull against the new one.
ShopScreen& ShopScreen::ScrollTo(Ref<GameCurrency> currency) {
    constexpr float Seconds = 0.5f;
    const auto position = std::ranges::find(m_CurrnecyPositions, currency, &CurrencyScrollPosition::Currency);
    if (position != m_CurrnecyPositions.end()) {
        m_Scrolling.Kill();
        m_Scroller->StopMovement();
        m_Scrolling = Tweens::Scroll(m_Scroller, {0, position->ScrollValue}, Seconds);
    }
    return *this;
}

// Relies on ShowScreen having queued or run the jump to the top before ScrollTo starts its tween.
void ShopScreen::OpenAt(IScreenManager& screens, Ref<GameCurrency> currency) {
    screens.ShowScreen<ShopScreen>()->ScrollTo(std::move(currency));
}

// The timer is followed only while the screen is enabled; WhenDisabled removes both subscriptions,
// so enabling it again does not double them.
void ShopScreen::WhenEnabled() {
    ScreenView::WhenEnabled();
    IManagedTimer& timer = m_CardOfferManager->GetTimer();
    timer.OnRemainingTimeUpdate.Subscribe(
        this, [this](Ref<ITimer>, TimeSpan remaining) { m_CardOffersPanel->UpdateTimer(remaining); });
    timer.OnTimerExpired.Subscribe(this, &ShopScreen::SetupCardOffers);
    // They may have been drawn anew while a popup hid the shop.
    SetupCardOffers();
}

void ShopScreen::WhenDisabled() {
    ScreenView::WhenDisabled();
    // The screen may be disabled before Initialize has set the service, and then there is nothing
    // to unsubscribe.
    if (m_CardOfferManager) {
        m_CardOfferManager->GetTimer().OnRemainingTimeUpdate.UnsubscribeAll(this);
        m_CardOfferManager->GetTimer().OnTimerExpired.UnsubscribeAll(this);
    }
}

// Compares the active offers with those last listed and rebuilds the panel only when they differ.
// The rebuild is silent, so it reports no new showing.
void ShopScreen::EveryFrame() {
    // An offer that has run out, or was bought in its popup, must not stay on sale here.
    if (m_ListedOffers != m_SpecialOffersManager->GetActive()) {
        SetSpecialOffers(true);
    }
    // Readiness is polled, as nothing here subscribes to a change of it.
    m_OfferwallReward->Refresh(m_AdRequestorService->IsOfferWallReady());
}

// With supressShowTrigger false, each active special offer is reported as shown. Init does that
// for a visit; a language change does not.
void ShopScreen::Refresh(bool supressShowTrigger) {
    SetupCardOffers();
    SetSpecialOffers(supressShowTrigger);
    for (const Ref<ShopVideoRewardPrefab>& entry : m_VideoRewards) {
        entry->RefreshValue(*m_PlayerProgress);
    }
}

void ShopScreen::SetupCardOffers() {
    m_CardOffersPanel->SetupOffers(m_CardOfferManager->GetOffers(), m_CardOfferManager->UnlockedSlotCount());
}

// m_ListedOffers keeps the whole active list, including offers that have no view. EveryFrame
// compares against it, so storing just the drawn ones would cause a rebuild on every frame.
void ShopScreen::SetSpecialOffers(bool supressShowTrigger) {
    m_ListedOffers = m_SpecialOffersManager->GetActive();
    std::vector<Ref<ISpecialOfferWithPrefab>> withViews;
    for (const Ref<ISpecialOffer>& offer : m_ListedOffers) {
        if (const auto withView = offer.As<ISpecialOfferWithPrefab>()) {
            withViews.push_back(withView);
        }
        if (!supressShowTrigger) {
            // Also sent for offers without a view, since it stands outside the check above.
            m_EventAggregator->Trigger(SpecialOfferShowEvent{.Offer = offer, .Placement = OfferPlacement::Shop});
        }
    }
    m_SpecialOffers->SetObjectActive(!m_ListedOffers.empty());
    m_SpecialOffers->Create(withViews);
}

// The manager is told first, so that the list read next already takes the purchase into account.
// The events follow once the panel is up to date.
void ShopScreen::OnSpecialOfferBought(Ref<ISpecialOffer> offer) {
    m_SpecialOffersManager->OfferBought(offer);
    SetSpecialOffers(true);
    m_EventAggregator->Trigger(SpecialOfferBought{.Offer = offer, .Placement = OfferPlacement::Shop});
    OnSpecialOfferProductBought.Raise(offer);
}

// The item's type selects the popup's WithParams overload. The template is defined in this source
// file, which is where it is instantiated for cards, currency products and chests.
template <class Item>
void ShopScreen::ShowDetail(Item item) {
    HookUpInfoHandlers(m_ScreenManager->ShowScreen<SchopItemDetailPopup>()->WithParams(std::move(item)));
}

// Subscribes to all three pages, whichever one is showing. Old handlers are removed first;
// otherwise opening details twice could make one press buy twice.
void ShopScreen::HookUpInfoHandlers(SchopItemDetailPopup& popup) {
    CleanupInfoScreen();
    m_DetailPopup = popup;
    m_DetailPopup->OnBackClick.Subscribe(this, &ShopScreen::CleanupInfoScreen);
    m_DetailPopup->CardDetail().OnBuyClick.Subscribe(this, &ShopScreen::BuyCardClick);
    m_DetailPopup->CurrencyDetail().OnBuyClick.Subscribe(this, &ShopScreen::BuyProductClick);
    m_DetailPopup->ChestDetail().OnBuyClick.Subscribe(this, &ShopScreen::BuyProductClick);
}

// Clearing m_DetailPopup in the same step as reading it makes a second call harmless, for instance
// when CloseDetail follows a cleanup that has already happened.
void ShopScreen::CleanupInfoScreen() {
    if (const Ref<SchopItemDetailPopup> popup = std::exchange(m_DetailPopup, nullptr)) {
        popup->OnBackClick.UnsubscribeAll(this);
        popup->CardDetail().OnBuyClick.UnsubscribeAll(this);
        popup->CurrencyDetail().OnBuyClick.UnsubscribeAll(this);
        popup->ChestDetail().OnBuyClick.UnsubscribeAll(this);
    }
}

// The handlers go before the popup closes, so nothing it raises while closing reaches this screen.
void ShopScreen::CloseDetail() {
    CleanupInfoScreen();
    m_ScreenManager->ClosePopup<SchopItemDetailPopup>();
}

// An offer already purchased is ignored and the popup stays open. Otherwise the popup closes
// whether or not the player could pay. With 500 held and a price of 200, the balance becomes 300
// before the offer is marked as bought and the purchase is announced.
void ShopScreen::BuyCardClick(std::shared_ptr<ShopCardOffer> offer) {
    if (offer->Purchased) {
        return;
    }
    const auto& [currency, price] = offer->Cost;
    if (currency->HasEnought(price, "Card_Buy")) {
        currency->SetValue(currency->Value() - price);
        m_CardOfferManager->OnOfferPurchased(*offer);
        Audio::Play("sounds/purchase");
        OnCardProductBought.Raise(*offer);
    } else {
        // The shop lies under the popup, so the scroll has its target in view once CloseDetail has
        // run.
        ScrollTo(currency);
    }
    m_CardOffersPanel->Refresh();
    CloseDetail();
}

// TryToPurchase does the paying for currency and chest products, so the balance is not touched
// here. Its result only chooses between the sound and the scroll.
void ShopScreen::BuyProductClick(Ref<InGameProduct> product) {
    if (product->TryToPurchase()) {
        Audio::Play("sounds/purchase");
    } else {
        ScrollTo(product->BuyingCurrency);
    }
    CloseDetail();
}

// Handles failures reported by the currency and chest panels. A product that is not an
// InGameProduct has no BuyingCurrency to scroll to and is skipped.
void ShopScreen::ProductBuyFail(const GameProductEventArgs& failure) {
    if (const auto product = failure.Product.As<InGameProduct>()) {
        ScrollTo(product->BuyingCurrency);
    }
}

// The entry is kept in m_VideoRewards so that Refresh can update its value for the player's
// progress. The handler remembers the portion, which tells OnPortionClaim what was asked for.
void ShopScreen::AddVideoEntry(Ref<VideoRewardWithDelayPortion> portion, Ref<Transform> parent) {
    const Ref<ShopVideoRewardPrefab> entry = Instantiate(m_VideoRewardPrefab, parent);
    entry->SetPortion(portion, *m_PlayerProgress);
    entry->OnPortionClaim.Subscribe(this, [this, entry, portion] { OnPortionClaim(entry, portion); });
    m_VideoRewards.push_back(entry);
}

// Without a video ready, the player gets a notice and the portion stays unclaimed. Otherwise the
// reward depends on the callback, which runs after the video.
void ShopScreen::OnPortionClaim(Ref<ShopVideoRewardPrefab> entry, Ref<VideoRewardWithDelayPortion> portion) {
    if (!m_AdRequestorService->IsRewardedReady()) {
        m_ScreenManager->ShowScreen<GenericDoreviPopup>()
            ->WithParams(GenericPopupType::Ok, Localization::Get("GenericPopup/GenericPopup_Caption_NoVideo"))
            .SetIcon(portion->Definition->Icon)
            .SetDescription(Localization::Get("GenericPopup/GenericPopup_Description_NoVideo"));
        return;
    }
    const auto claim = [this, entry, portion](bool rewarded) {
        // Expired is read when the callback runs, not when the video starts, so a portion whose
        // state changed meanwhile gives nothing. The claim comes before the entry's refresh, which
        // can then draw the new state.
        if (rewarded && portion->Expired) {
            m_ShopVideoRewards->ClaimPortion(*portion);
            entry->Refresh();
            GrantVideoReward(*portion->Definition);
        }
    };
    // Worked out before the video, because it is passed along with the request. A Placement of
    // "coins" would make the placement name "shop_coins".
    const bool interstitialMayFollow =
        m_InterstitialInfoService->CanShowInterstitial(AdsConfig::InterstitialPlacements::AfterRewardVideo);
    m_AdRequestorService->ShowRewarded(Guarded(this, claim), "shop_" + portion->Definition->Placement,
                                       {Value(interstitialMayFollow)});
}

// The rewards are worked out for the arena rank at the time of the grant. This method only
// announces them: adding them to the player's account is up to whoever handles
// RewardsAcquiredEvent. ShowAsChest changes the reported source from Video to Chest, not the
// rewards.
void ShopScreen::GrantVideoReward(const VideoRewardDefinition& definition) {
    m_EventAggregator->Trigger(RewardsAcquiredEvent{
        .Rewards = m_DoreviRewardService->GetRewards(*definition.Rewards, m_PlayerProgress->ArenaRank()),
        .Source = definition.ShowAsChest ? RewardSource::Chest : RewardSource::Video,
        .SourceId = definition.Rewards->Id(),
        .SourceName = definition.Name()});
}

} // namespace Dorevi
