#include "engine/text/Localization.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/shop/BuyActions.h"
#include "framework/shop/ProductTemplates.h"
#include "platform/commerce/Placeholder.h"
#include "platform/commerce/Store.h"
#include "support/EngineTest.h"
#include "support/MemoryPersistence.h"

using namespace Engine;
using namespace Zelkra;
using Platform::Placeholder;
using Platform::Store;

namespace {

class CountingUnlock final : public UnlockEntityBuyAction {
public:
    int Deliveries = 0;

private:
    // Succeeds whenever it is called, so a failed purchase in these tests was stopped before or
    // outside the delivery.
    bool UnlockEntity(const GameProduct&, int) override { return ++Deliveries > 0; }
};
ENGINE_CLASS(CountingUnlock, UnlockEntityBuyAction);

class HeldVideo final : public RewardedVideoAction {
public:
    // Reports that the video has started but keeps the callback, which lets a test decide when and
    // how the video ends.
    bool RunVideo(std::function<void(bool)> finished) override {
        Finish = std::move(finished);
        return true;
    }

    std::function<void(bool)> Finish;
};
ENGINE_CLASS(HeldVideo, RewardedVideoAction);

class CountingRewards final : public ProcessRewardsBuyAction {
public:
    int Deliveries = 0;

private:
    bool ProcessRewards(const GameProduct&, const GameCurrencyRewards&) override { return ++Deliveries > 0; }
};
ENGINE_CLASS(CountingRewards, ProcessRewardsBuyAction);

class ProductsTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        AddAssets(R"(
TestUnlock: {class: CountingUnlock}
TestGate: {class: InGameUnlockProduct, ProductId: gate, BuyAction: TestUnlock, BuyingCurrency: Gold, Price: 100}
TestPass: {class: UnlockEntityShopProduct, ProductId: pass, BuyAction: TestUnlock, Price: 2.5, Currency: USD}
TestOther: {like: TestPass, ProductId: other}
TestVideo: {class: HeldVideo}
TestRewards: {class: CountingRewards}
TestClip: {class: InGameVideoProduct, ProductId: clip, BuyAction: TestRewards, VideoRunner: TestVideo}
)");
        // Only these two products write to m_Outcomes; the trailing space keeps successive
        // outcomes apart in the string.
        for (const char* name : {"TestGate", "TestPass"}) {
            Content::Get<GameProduct>(name)->OnProductBought.Subscribe([this] { m_Outcomes += "bought "; });
            Content::Get<GameProduct>(name)->OnProductBuyFailed.Subscribe([this] { m_Outcomes += "failed "; });
        }
    }

    static Ref<ShopProduct> Pass() { return Content::Get<ShopProduct>("TestPass"); }
    static int Deliveries() { return Content::Get<CountingUnlock>("TestUnlock")->Deliveries; }
    // Both products are connected in one call, so that the test can offer a second one while the
    // first is being paid for.
    void Connect() { Await(ShopProduct::ConnectToStore({Pass(), Content::Get<ShopProduct>("TestOther")})); }

    std::string m_Outcomes;
};

TEST_F(ProductsTest, ThePriceIsKeptOnlyForWhatWasDelivered) {
    const auto gate = Content::Get<InGameUnlockProduct>("TestGate");
    const auto context = std::make_shared<Testing::TestContext>();
    gate->BuyingCurrency->RegisterToManager(Testing::AddPersistence(*context));
    const struct {
        int Gold, Entity, GoldLeft;
        const char* Outcome;
    } cases[] = {{99, 7, 99, ""}, {100, 7, 0, "bought "}, {100, IUnlockEntityProduct::NoEntity, 100, "failed "}};
    for (const auto& each : cases) {
        m_Outcomes.clear();
        gate->BuyingCurrency->SetValue(each.Gold);
        gate->SetEntityId(each.Entity);
        EXPECT_EQ(gate->TryToPurchase(), each.GoldLeft == 0);
        EXPECT_EQ(gate->BuyingCurrency->Value(), each.GoldLeft);
        EXPECT_EQ(m_Outcomes, each.Outcome);
    }
    // One delivery for three attempts shows that the action is not reached without an entity to
    // unlock.
    EXPECT_EQ(Deliveries(), 1);
}

TEST_F(ProductsTest, TheStoreTakesOnePaymentAtATime) {
    Connect();
    EXPECT_EQ(Pass()->PriceString(), "2.50 USD");
    EXPECT_TRUE(Pass()->TryToPurchase());
    // Asking again for the product being paid for is accepted but opens no second payment: a
    // single Complete below leaves none current and delivers once.
    EXPECT_TRUE(Pass()->TryToPurchase());
    EXPECT_FALSE(Content::Get<ShopProduct>("TestOther")->TryToPurchase());
    Step(5);
    EXPECT_EQ(m_Outcomes, "");
    Placeholder::Get().Complete();
    Step(5);
    EXPECT_FALSE(Placeholder::Get().Current());
    EXPECT_EQ(m_Outcomes, "bought ");
    EXPECT_EQ(Deliveries(), 1);
}

TEST_F(ProductsTest, ThePriceIsWrittenInThePlayersLanguageAndFollowsAChangeOfIt) {
    // Changed on TestPass alone, so the German price gains its period there while TestOther stays
    // without one.
    Pass()->Type = ProductType::Subscription;
    Connect();
    const auto gate = Content::Get<InGameUnlockProduct>("TestGate");
    gate->Price = 1500;
    EXPECT_EQ(gate->PriceString(), "1,500 " + gate->BuyingCurrency->GetCaption());

    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(Pass()->PriceString(), "2,50 USD / Woche");
    EXPECT_EQ(Content::Get<ShopProduct>("TestOther")->PriceString(), "2,50 USD");
    // The caption is fetched again because it may differ by language, as the thousands separator
    // does.
    EXPECT_EQ(gate->PriceString(), "1.500 " + gate->BuyingCurrency->GetCaption());
}

TEST_F(ProductsTest, NothingIsDeliveredWithoutAPayment) {
    Store::Get().SetCondition(Store::Condition::Failing);
    Connect();
    EXPECT_FALSE(Pass()->TryToPurchase());
    EXPECT_EQ(m_Outcomes, "failed ") << "a refusal is raised at once";

    Store::Get().SetCondition(Store::Condition::Working);
    // Connecting again is needed because the first attempt ran against a failing store.
    Connect();
    EXPECT_TRUE(Pass()->TryToPurchase());
    Step(5);
    Placeholder::Get().Cancel();
    Step(5);

    Store::Get().SetCondition(Store::Condition::Failing);
    // The product is connected by now, so the purchase starts and returns true, and the failure
    // arrives only in later frames.
    EXPECT_TRUE(Pass()->TryToPurchase());
    Step(5);
    EXPECT_EQ(m_Outcomes, "failed failed failed ");
    EXPECT_EQ(Deliveries(), 0);
}

TEST_F(ProductsTest, AVideoPaysOnlyIfItWasWatched) {
    // The unwatched run comes first, so its count of 0 cannot hide an earlier delivery. The second
    // run replaces the callback held from the first.
    for (const bool watched : {false, true}) {
        EXPECT_TRUE(Content::Get<GameProduct>("TestClip")->TryToPurchase());
        Content::Get<HeldVideo>("TestVideo")->Finish(watched);
        EXPECT_EQ(Content::Get<CountingRewards>("TestRewards")->Deliveries, watched ? 1 : 0);
    }
}

TEST_F(ProductsTest, AnEntryReportsOnceAndOnlyWhileEnabled) {
    const auto entry = Spawn<ShopProductMonoTemplate>("ShopProductMonoTemplate: {}");
    int reports = 0;
    entry->OnProductBought.Subscribe([&] { ++reports; });
    entry->Init(Pass());
    // A second Init with the same product must not subscribe twice, or the first purchase would
    // count 2.
    entry->Init(Pass());
    Pass()->Purchased();
    entry->SetObjectActive(false);
    Pass()->Purchased();
    EXPECT_EQ(reports, 1);
}

} // namespace
