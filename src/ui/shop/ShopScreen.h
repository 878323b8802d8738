/*
 * Declares the screen that gathers the shop's panels around one scroller and does the buying for
 * them. The card slots and the detail popup draw an offer and leave the purchase to this class, so
 * its handlers take the offer or the product itself. Video entries work alike: they report a
 * portion, and the reward is granted from here. Other screens come in through the static `OpenAt`,
 * as `CurrencyConfirmPopup` does when the funds are short.
 */
#pragma once

#include "economy/shop/ShopScreenEvents.h"
#include "framework/screens/ScreenView.h"

namespace Engine {
class ScrollView;
}

namespace Zelkra {
class GameCurrency;
class GameProduct;
class IEventAggregator;
class InAppShopProductPanel;
class InGameChestProduct;
class InGameChestProductPanel;
class InGameExchangeProduct;
class InGameExchangeProductPanel;
class InGameProduct;
class ISpecialOffer;
class ISpecialOffersAggregator;
class ShopProduct;
struct GameProductEventArgs;
} // namespace Zelkra

namespace Dorevi {

class CardPurchaseSlotPanel;
class DoreviSpecialOfferPanel;
class IAdEventRequest;
class IBattleProgressService;
class IDoreviRewardService;
class IInterstitialInfoService;
class IShopCardOffersService;
class IShopVideoRewardsService;
class OfferwallRewardPrefab;
class SchopItemDetailPopup;
class ShopVideoRewardPrefab;
class VideoRewardDefinition;
class VideoRewardWithDelayPortion;
// Stays incomplete in this header, which is enough for the `std::shared_ptr` in `BuyCardClick`;
// code that reads the offer's fields needs the full definition.
struct ShopCardOffer;

// Ties a currency to the place of its section, so a currency can be turned into a scroll target. A
// value of 0.5 stands for the middle of the scroll range, and an entry left at its default points
// to the bottom.
struct CurrencyScrollPosition {
    static void Describe(Engine::Class<CurrencyScrollPosition>& type);

    Engine::Ref<Zelkra::GameCurrency> Currency;
    float ScrollValue = 0; ///< Where its section is in view: 1 at the top of the shop, 0 at the bottom.
};

/// Special offers, card offers, chests, gems and gold.
class ShopScreen final : public Zelkra::ScreenView,
                         public ShopScreenEvents,
                         public virtual IInitializableContext,
                         public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<ShopScreen>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    /// Shows the hub.
    void Back() override;

    /// Glides to where that currency is sold, if it is.
    ShopScreen& ScrollTo(Engine::Ref<Zelkra::GameCurrency> currency);
    /// For a player who is short of that currency.
    static void OpenAt(Zelkra::IScreenManager& screens, Engine::Ref<Zelkra::GameCurrency> currency);

private:
    using ScreenView::Init;
    void Init(const Zelkra::ScreenParams& initParams) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

    void Refresh(bool supressShowTrigger);
    void SetupCardOffers();
    void SetSpecialOffers(bool supressShowTrigger);

    // Only declared here, so the body must be visible where it is instantiated.
    // `SchopItemDetailPopup::WithParams` has overloads for a card offer, an exchange product and a
    // chest product; another item type has no page there.
    template <class Item>
    void ShowDetail(Item item);
    void HookUpInfoHandlers(SchopItemDetailPopup& popup);
    void CleanupInfoScreen();
    void CloseDetail();
    // The slots hold the same shared offer and read its `Purchased` flag when they refresh. A
    // purchase must therefore be marked on this object, as a mark on a copy would never reach the
    // slot.
    void BuyCardClick(std::shared_ptr<ShopCardOffer> offer);
    void BuyProductClick(Engine::Ref<Zelkra::InGameProduct> product);
    void ProductBuyFail(const Zelkra::GameProductEventArgs& failure);
    void OnSpecialOfferBought(Engine::Ref<Zelkra::ISpecialOffer> offer);

    // Each entry takes one portion for life, because `ShopVideoRewardPrefab::SetPortion`
    // subscribes to the portion and must run once.
    void AddVideoEntry(Engine::Ref<VideoRewardWithDelayPortion> portion, Engine::Ref<Engine::Transform> parent);
    // The entry's event carries only the portion, so the entry has to be supplied by whoever
    // subscribes.
    void OnPortionClaim(Engine::Ref<ShopVideoRewardPrefab> entry, Engine::Ref<VideoRewardWithDelayPortion> portion);
    void GrantVideoReward(const VideoRewardDefinition& definition);

    Engine::Ref<Engine::ScrollView> m_Scroller;
    // Needs its `Init` before `SetupOffers`: without slots there is nothing to put the offers in.
    Engine::Ref<CardPurchaseSlotPanel> m_CardOffersPanel;
    Engine::Ref<Zelkra::InGameExchangeProductPanel> m_InGameProducts;
    Engine::Ref<Zelkra::InAppShopProductPanel> m_IappProducts;
    Engine::Ref<Zelkra::InGameChestProductPanel> m_ChestProducts;
    Engine::Ref<DoreviSpecialOfferPanel> m_SpecialOffers;
    std::vector<CurrencyScrollPosition> m_CurrnecyPositions;
    Engine::Ref<ShopVideoRewardPrefab> m_VideoRewardPrefab;
    Engine::Ref<OfferwallRewardPrefab> m_OfferwallRewardPrefab;

    std::vector<Engine::Ref<ShopVideoRewardPrefab>> m_VideoRewards;
    Engine::Ref<OfferwallRewardPrefab> m_OfferwallReward;
    std::vector<Engine::Ref<Zelkra::ISpecialOffer>> m_ListedOffers;
    Engine::Ref<SchopItemDetailPopup> m_DetailPopup; ///< While its buy buttons are listened to.
    Engine::Tween m_Scrolling;

    Engine::Ref<IShopCardOffersService> m_CardOfferManager;
    Engine::Ref<IShopVideoRewardsService> m_ShopVideoRewards;
    Engine::Ref<Zelkra::ISpecialOffersAggregator> m_SpecialOffersManager;
    Engine::Ref<IBattleProgressService> m_PlayerProgress;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
    Engine::Ref<IDoreviRewardService> m_DoreviRewardService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
};

} // namespace Dorevi
