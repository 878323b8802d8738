/*
 * Opens the shop screen and its popups in the running game and checks what a purchase, a price out
 * of reach and an offerwall credit leave behind. Payments go to the placeholder store, which the
 * test answers with Complete or Cancel. Results are read from recorded events, from the services
 * or from the widgets on screen; where they need time, RunSeconds or Step lets the game react
 * first.
 */
#include "ui/shop/ShopScreen.h"

#include "economy/offers/DoreviSpecialOffersAggregator.h"
#include "economy/offers/OfferEvents.h"
#include "economy/shop/IShopCardOffersService.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/commerce/Placeholder.h"
#include "profile/player/IPlayerDetails.h"
#include "support/GameTest.h"
#include "ui/shop/popups/CurrencyConfirmPopup.h"
#include "ui/shop/popups/OfferwallRewardPopup.h"
#include "ui/shop/widgets/CardPurchaseSlots.h"
#include "ui/shop/widgets/SpecialOfferPrefabs.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

class ShopScreenTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Past the consent.
        RunSeconds(1);
        Screens().CloseAllPopups();
        RunSeconds(2);
    }
    static IScreenManager& Screens() { return Service<IScreenManager>(); }
};

TEST_F(ShopScreenTest, AnOfferCountsAsBoughtOnlyOnceItIsPaid) {
    auto& offers = dynamic_cast<DoreviSpecialOffersAggregator&>(Service<ISpecialOffersAggregator>());
    offers.AddOffer(OfferType::Multiple);
    offers.Show(offers.GetActive().at(0));
    const auto& shown = Heard<SpecialOfferShowEvent>();
    const auto& bought = Heard<SpecialOfferBought>();
    std::vector<std::string> reported;
    ShopScreen::OnSpecialOfferProductBought.Subscribe(
        [&](Ref<ISpecialOffer> offer) { reported.push_back(offer->GetProduct()->ProductId()); });
    const auto shop = Screens().ShowScreen<ShopScreen>();
    RunSeconds(1);

    // The cancelled payment comes first, so the check at the top of the second pass proves that it
    // reported nothing.
    for (const bool pays : {false, true}) {
        EXPECT_TRUE(reported.empty());
        shop->GetComponentsInChildren<SingleProductSpecialOfferPrefab>().at(pays ? 1 : 0)->OnOfferClick();
        Step(5);
        pays ? Platform::Placeholder::Get().Complete() : Platform::Placeholder::Get().Cancel();
        Step(5);
    }
    EXPECT_EQ(reported, std::vector<std::string>{"offer_weekend_gems"});
    // Paying for one of its products takes the whole offer out of the active list.
    EXPECT_TRUE(offers.GetActive().empty());
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ShopScreenTest, ABoughtCardOfferNoLongerShowsItsPriceOnAButton) {
    Service<IPlayerDetails>().AddScore(40);
    auto& cards = Service<IShopCardOffersService>();
    const auto shop = Screens().ShowScreen<ShopScreen>();
    RunSeconds(1);
    ShopCardOffer& offer = *cards.GetOffers().at(0);
    cards.OnOfferPurchased(offer);
    for (const Ref<CardPurchaseSlot>& slot : shop->GetComponentsInChildren<CardPurchaseSlot>()) {
        // The purchase went straight to the service, without a click on the slot, so each slot is
        // refreshed by hand before it is inspected.
        slot->Refresh();
        const Ref<Image> plate = slot->GetTransform()->Find("Price")->GetComponent<Image>();
        const bool sold = slot->Offer().get() == &offer;
        // Both checks compare with `sold`, so an unsold slot that looks sold fails as well.
        EXPECT_EQ(plate->GetOverrideSprite() == Content::Get<Sprite>("skin/well"), sold);
        EXPECT_EQ(slot->GetTransform()->Find("Price/Label")->GetComponent<Text>()->PlainText() == "Purchased", sold);
    }
}

TEST_F(ShopScreenTest, APriceThatCannotBePaidLeadsToTheShop) {
    const auto gems = Content::Get<GameCurrency>("Gems");
    // With 50 gems the prices are 50, which can just be paid, and 51, which cannot. The balance is
    // read again after Confirm, so the test also relies on Confirm itself spending nothing.
    for (const int price : {gems->Value(), gems->Value() + 1}) {
        CurrencyConfirmPopup& popup = Screens().ShowScreen<CurrencyConfirmPopup>()->WithCost({gems, price});
        const Task<bool> answer = popup.WaitToFinish();
        RunSeconds(1);
        popup.Confirm();
        const bool confirmed = Await(answer);
        RunSeconds(1);
        EXPECT_EQ(confirmed, price == gems->Value());
        EXPECT_NE(Screens().CurrentScreen().Is<ShopScreen>(), confirmed);
    }
}

TEST_F(ShopScreenTest, HugeOfferwallCreditsSaturate) {
    // 2^32 + 1 cut to 32 bits would be a credit of 1; the balance must stop at the largest int
    // instead.
    Screens().ShowScreen<OfferwallRewardPopup>()->WithParams((std::int64_t{1} << 32) + 1);
    EXPECT_EQ(Content::Get<GameCurrency>("Gems")->Value(), std::numeric_limits<int>::max());
}

} // namespace
