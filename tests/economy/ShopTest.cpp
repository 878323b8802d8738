/*
 * Checks the shop: daily card offers, ranked bundles, the recording of purchases in euros, and
 * timed special offers. The tests move a simulated clock with Skip or Restart, let frames run
 * where a periodic check has to happen, and read the result back as ids or text. A Restart also
 * shows what was saved, and services are looked up again after it. Offers are tested both through
 * the aggregator, which checks them while frames run, and through the older manager, which starts
 * them when it is asked.
 */
#include "economy/RewardEvents.h"
#include "economy/offers/DoreviSpecialOffersAggregator.h"
#include "economy/offers/DoreviSpecialOffersManager.h"
#include "economy/offers/OfferSystems.h"
#include "economy/rewards/RewardAmounts.h"
#include "economy/shop/CardOfferStrategies.h"
#include "economy/shop/ChestAndCurrencyRankedShopProduct.h"
#include "economy/shop/ExchangeRates.h"
#include "economy/shop/IDoreviShopDataService.h"
#include "economy/shop/IShopCardOffersService.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/Settings.h"
#include "profile/ProfileEvents.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/statistics/TrackingStatistics.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

using Ids = std::vector<std::string>;

TimeSpan Hours(double count) {
    return TimeSpan::FromHours(count);
}

/// The clock begins on a Monday at noon.
class ShopTest : public Testing::GameTest {
protected:
    static IShopCardOffersService& Cards() { return Service<IShopCardOffersService>(); }
    static DoreviSpecialOffersAggregator& Offers() {
        // The cast reaches AddOffer and the other methods of the concrete class, and throws
        // std::bad_cast if another aggregator is in place.
        return dynamic_cast<DoreviSpecialOffersAggregator&>(Service<ISpecialOffersAggregator>());
    }
    static Ids IdsOf(const SpecialOfferList& offers) {
        Ids ids;
        for (const auto& offer : offers) {
            ids.push_back(offer->Id());
        }
        return ids;
    }
    // Puts cards, counts, prices and purchases into one text, so that two rows can be compared as
    // a whole, even across a restart.
    static std::string CardRow() {
        std::string row;
        for (const auto& offer : Cards().GetOffers()) {
            row += Format("{0} x{1} for {2} {3} {4}; ", offer->Card->Name(), offer->Count, offer->Cost.Value,
                          offer->Cost.Currency->AssetName(), offer->Purchased);
        }
        return row;
    }
    /// The special offers once the next check has been made.
    Ids ActiveAfter(TimeSpan span = {}) {
        Skip(span);
        // The skip moves only the clock. The frames that follow make the check, so its interval
        // must stay below 5.1 seconds.
        RunSeconds(5.1f);
        return IdsOf(Offers().GetActive());
    }
};

TEST_F(ShopTest, CardOffersBeginWithTheFirstArenaAndLastADay) {
    EXPECT_TRUE(Cards().GetOffers().empty());
    Service<IPlayerDetails>().AddScore(40);
    ASSERT_EQ(Cards().GetOffers().size(), 5u);

    // The result is dereferenced at once, so the row must hold at least one unit card.
    ShopCardOffer& offer = **FindIf(Cards().GetOffers(), [](const auto& each) {
        return std::dynamic_pointer_cast<DoreviUnitCard>(each->Card) != nullptr;
    });
    const auto& units = Service<IDoreviUnitCardService>();
    const int id = offer.Card->Id();
    // A card that is not owned yet counts as 0 and its state is not asked for.
    const int before = units.IsOwned(id) ? units.GetCardCurrentState(id)->Count : 0;
    Cards().OnOfferPurchased(offer);
    EXPECT_EQ(units.GetCardCurrentState(id)->Count, before + offer.Count);
    EXPECT_EQ(Service<IGameStatsTrackingService>().GameStats().CardOffersBought.size(), 1u);

    // Taken after the purchase, so the comparison below also covers the saved Purchased mark.
    const std::string row = CardRow();
    Restart(Hours(23));
    EXPECT_EQ(CardRow(), row);
    // The clock now stands 123 hours after the first row. If rows changed on a fixed grid of 24
    // hours, the next change would come at 144, and the skip to 146 below would bring a new row.
    // It must not, because the new row lasts a full day from when it was made.
    Restart(Hours(100));
    const std::string next = CardRow();
    EXPECT_NE(next, row);
    Skip(Hours(23));
    EXPECT_EQ(CardRow(), next) << "an absence is not carried over";
}

TEST_F(ShopTest, SlotsBeyondTheUnlockedCardsStayEmpty) {
    Service<IPlayerDetails>().AddScore(40);
    // Far more slots than there are cards, so the number of cards is what limits the row.
    for (int slot = 0; slot < 60; ++slot) {
        Cards().UnlockSlot();
    }
    std::set<int> unlocked;
    for (const auto& card : Service<IDoreviUnitCardService>().GetUnlockedCards()) {
        unlocked.insert(card->Id());
    }
    for (const auto& card : Service<IDoreviSpellCardService>().GetUnlockedCards()) {
        unlocked.insert(card->Id());
    }
    EXPECT_EQ(Cards().GetOffers().size(), unlocked.size());
}

TEST_F(ShopTest, BasicCountingFollowsWhatTheNextLevelNeeds) {
    const auto counting = Spawn<BasicShopCardOfferCounting>("BasicShopCardOfferCounting: {}");
    const auto card = Service<IDoreviUnitCardService>().GeOwnedCards().at(0);
    // Counts lie on the steps 2, 5, 10, 20 and 25, and a draw gives one of the two around the
    // need: 6 gives 5 or 10. A need of exactly 5 still belongs to the lower pair, while 10 already
    // begins the upper one. A negative need is treated like a small one, and a very large one
    // always gives 25.
    const std::pair<int, std::set<int>> cases[] = {{-4, {2, 5}},   {5, {2, 5}},    {6, {5, 10}},
                                                   {10, {10, 20}}, {23, {20, 25}}, {900, {25}}};
    for (const auto& [needed, expected] : cases) {
        std::set<int> counts;
        // With two even results, the chance that fifty draws miss one of them is negligible, so
        // the sets can be compared exactly.
        for (int draw = 0; draw < 50; ++draw) {
            counts.insert(counting->GetCount(needed, *card));
        }
        EXPECT_EQ(counts, expected) << needed;
    }
}

TEST_F(ShopTest, BasicPricingAsksGemsOnlyForEpicAndRarerCards) {
    const auto pricing =
        Spawn<BasicShopCardOfferPricing>("BasicShopCardOfferPricing: {SoftCurrency: Gold, HardCurrency: Gems}");
    const auto card = Service<IDoreviUnitCardService>().GeOwnedCards().at(0);
    // The price in gold is the upgrade cost for each of the 10 cards asked for below. It is worked
    // out before the loop changes the rarity.
    const std::string gold = Format("{0} Gold", 10 * card->UpgradeDetails().UpgradeCost);
    const std::pair<const char*, std::set<std::string>> cases[] = {{"RarityRare", {gold}},
                                                                   {"RarityEpic", {gold, "100 Gems"}}};
    for (const auto& [rarity, expected] : cases) {
        // Changes the card's shared definition, so each case sets the rarity it needs.
        card->Card()->CardRarity = Content::Get<GameCardRarity>(rarity);
        std::set<std::string> prices;
        for (int draw = 0; draw < 50; ++draw) {
            const CurrencyChange price = pricing->GetPrice(10, *card);
            prices.insert(Format("{0} {1}", price.Value, price.Currency->AssetName()));
        }
        EXPECT_EQ(prices, expected) << rarity;
    }
}

TEST_F(ShopTest, ARankedBundleIsMergedIntoItsChest) {
    const auto product = Content::Get<ChestAndCurrencyRankedShopProduct>("WeekendRoyalProduct");
    // Removes the second and third rows to make a gap. Rank 2 then falls back to the first row and
    // rank 3 to the last, while rank 4 still finds its own.
    product->RankRewards.erase(product->RankRewards.begin() + 1, product->RankRewards.begin() + 3);
    for (const auto [rank, entry] : {std::pair{0, 1}, {2, 1}, {3, 10}, {4, 4}}) {
        EXPECT_EQ(product->GetRankRewards(rank).Rank, entry);
    }

    // Has to be set up before the purchase, as it collects the events from here on.
    const auto& acquired = Heard<RewardsAcquiredEvent>();
    product->Purchased();
    // One event is the point: the currency of the bundle goes into the chest's rewards and is not
    // announced separately.
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].Source, RewardSource::Chest);
    EXPECT_EQ(acquired[0].SourceName, "offer_weekend_royal");
    const int gems = CurrencyRewardAmount::IdOf(*Content::Get<GameCurrency>("Gems"));
    const auto* line = FindIf(acquired[0].Rewards, [&](const auto& each) { return each->RewardId() == gems; });
    ASSERT_TRUE(line);
    EXPECT_EQ((*line)->Amount, 900);
}

TEST_F(ShopTest, APurchaseIsRecordedInEurosIfARateArrives) {
    Testing::LoopbackServer server;
    // It answers with the status and the body that the request's currency spells out.
    server->Get("/composer/vendor/exchange.php", [](const httplib::Request& request, httplib::Response& reply) {
        const std::string base = request.get_param_value("base");
        reply.status = std::stoi(base.substr(0, 3));
        reply.set_content(request.get_param_value("target") == "EUR" ? base.substr(3) : "", "text/plain");
    });
    // This server is gone at the end of the statement, so its address is one where nothing
    // answers.
    const std::string closed = Testing::LoopbackServer().Address();
    // The price is 4.99. A rate of 0.9 makes it 4.491, and the rate 2 counts even with status 500,
    // giving 9.98. Text that is no number, a rate of 0, a closed server and an empty host all
    // leave the price unconverted.
    const struct {
        std::string Host, Reply;
        double Euros;
    } cases[] = {{server.Address(), "2000.9", 4.491},
                 {server.Address(), "200<html>", 4.99},
                 {server.Address(), "500 2\n", 9.98},
                 {server.Address(), "2000", 4.99},
                 {closed, "2000.9", 4.99},
                 {"", "2000.9", 4.99}};

    const auto product = Content::Get<ShopProduct>("GemPack2");
    auto& shop = Service<IDoreviShopDataService>();
    for (const auto& each : cases) {
        Platform::Settings::Get().Override("ExchangeRate.Host", Value(each.Host));
        product->Currency = each.Reply;
        // Zero marks that nothing has been recorded yet. Without it the wait below would end at
        // once on the value of the previous case.
        const_cast<ShopData&>(shop.Data()).LastPurchase = 0;
        product->OnProductBought.Raise({.Product = product});
        ASSERT_TRUE(RunUntil([&] { return shop.Data().LastPurchase != 0; })) << each.Reply;
        EXPECT_EQ(shop.Data().LastPurchase, each.Euros) << each.Reply;
    }
    Restart();
    // Every purchase counts, including those without a rate, and the number has to survive the
    // restart.
    EXPECT_EQ(Service<IDoreviShopDataService>().Data().Purchases, CountOf(cases));
}

TEST(ExchangeRates, ARateIsReadInEveryNumberStyle) {
    // Surrounding space, group separators, exponents and a currency sign are accepted. A minus may
    // stand before or after the number, and brackets mean negative as well.
    const std::pair<const char*, double> numbers[] = {
        {" 1,234.5\r\n", 1234.5}, {"9e-1", 0.9}, {"+.5", 0.5}, {"¤2", 2}, {"-3", -3}, {"3-", -3}, {"(3)", -3}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(ParseRate(text), number) << text;
    }
    // Refused are texts without digits, values that are not finite, such as 1e999, which
    // overflows, two signs at once, an open bracket, hexadecimal digits and trailing words.
    for (const char* text : {"", " ", ",", ".", "inf", "nan", "1e999", "1.2.3", "(3", "-3-", "0x10", "1 euro"}) {
        EXPECT_FALSE(ParseRate(text)) << text;
    }
}

TEST(ExchangeRates, ATableHasEveryKnownCurrency) {
    const auto rates = Json::Read<RatesResponse>(R"({"rates": {"ZWL": 322.5, "???": 1}})").RatesDictionary();
    // The size does not follow the reply: two entries go in and 171 come out.
    EXPECT_EQ(std::ranges::distance(rates), 171);
    EXPECT_EQ(rates.At("ZWL"), 322.5);
}

TEST_F(ShopTest, ArenaOffersComeForNewArenasAndWithinTheScoreWindow) {
    const auto arenas = Content::Get<ArenaSpecialOfferSettings>("ArenaOffers");
    // Sends the event and asks at once which offer it earned, with an empty text for none.
    const auto earned = [&](auto event) {
        Trigger(event);
        const auto offer = arenas->GetNewOffer({});
        return offer ? offer->Id() : "";
    };
    // The window runs from 126 to 134, both included. The offer is given again at 134, so having
    // been given once does not hold it back.
    for (const int score : {125, 126, 134, 135}) {
        EXPECT_EQ(earned(CumulativeScoreChange{.To = score}), score == 126 || score == 134 ? "offer_arena_1" : "");
    }
    // The first arena earns nothing even when new, and the second only when it is reached for the
    // first time.
    EXPECT_EQ(earned(PlayerMovedArenaRankEvent{.MovedTo = 1, .IsNewArena = true, .MaxReached = 1}), "");
    EXPECT_EQ(earned(PlayerMovedArenaRankEvent{.MovedTo = 2, .IsNewArena = false, .MaxReached = 2}), "");
    EXPECT_EQ(earned(PlayerMovedArenaRankEvent{.MovedTo = 2, .IsNewArena = true, .MaxReached = 2}), "offer_arena_2");
}

TEST_F(ShopTest, TimedOffersKeepTheirCalendar) {
    // 74 hours after Monday noon is Thursday at 14:00, and two more days lead to Saturday at
    // 14:00.
    EXPECT_EQ(ActiveAfter(Hours(3 * 24 + 2)), Ids{}) << "Thursday";
    EXPECT_EQ(ActiveAfter(Hours(2 * 24)), (Ids{"offer_weekend", "offer_squire"})) << "Saturday";
    EXPECT_NEAR(Offers().GetActive()[0]->RemainingTime().TotalHours(), 48, 0.1) << "it counts from Friday";

    Restart(Hours(25));
    // The weekend offer goes on counting over the restart, from 48 to 48 - 25 = 23 hours, while
    // the squire offer has run out. The margin of 0.1 hours covers the seconds that the checks
    // take.
    ASSERT_EQ(ActiveAfter(), Ids{"offer_weekend"});
    EXPECT_NEAR(Offers().GetActive()[0]->RemainingTime().TotalHours(), 23, 0.1);
    EXPECT_EQ(ActiveAfter(Hours(23)), Ids{});
}

TEST_F(ShopTest, ARestartedOfferIsListedOnceAndEndsWhenBoughtOrWhenTheClockGoesBack) {
    // The squire offer is added first but listed last and only once, so the payment offer is the
    // same one, started anew at the end. The unknown id adds nothing.
    Offers().AddOffer("offer_squire");
    Offers().AddOffer("offer_arena_3");
    Offers().AddOffer("no such offer");
    Offers().AddOffer(OfferType::Payment);
    ASSERT_EQ(IdsOf(Offers().GetActive()), (Ids{"offer_arena_3", "offer_squire"}));
    Offers().OfferBought(Offers().GetActive()[1]);
    EXPECT_EQ(ActiveAfter(), Ids{"offer_arena_3"});
    // An hour back puts the clock before the start of the offer, which ends it instead of making
    // it last longer.
    EXPECT_EQ(ActiveAfter(Hours(-1)), Ids{});
}

TEST_F(ShopTest, TheOlderManagerStartsOffersWhenAskedAndMatchesThemByObject) {
    // The twin has the same fields and so the same id, but it is another object.
    AddAssets("OldOffer: {like: AnyOffer, Product: SquireProduct}\nTwinOffer: {like: OldOffer}");
    const auto manager = Spawn<DoreviSpecialOffersManager>(R"(
DoreviSpecialOffersManager:
  PersistentDataKey: Old_Offers
  TimedOfferInterval: 2h
  PaymentRangedOffers: [{From: 0, To: 0, TimedSpecialOffers: [OldOffer]}]
)");
    manager->Initialize(*IDoreviGameContext::Instance());
    manager->OnStart();
    EXPECT_TRUE(manager->GetActive().empty());
    // No frames run between the skip and the question, so it is the asking that starts the offer.
    // The second round finds one offer again and not two.
    for (int round = 0; round < 2; ++round) {
        Skip(Hours(2));
        EXPECT_EQ(IdsOf(manager->GetNotShown()), Ids{"offer_squire"});
    }
    // Buying the twin leaves the offer active although the ids match; only the very object that
    // was started ends it.
    manager->OfferBought(Content::Get<SpecialOffer>("TwinOffer"));
    EXPECT_EQ(manager->GetActive().size(), 1u);
    manager->OfferBought(Content::Get<SpecialOffer>("OldOffer"));
    EXPECT_TRUE(manager->GetActive().empty());
}

TEST_F(ShopTest, TheOlderManagerAddsAMultipleOfferOnlyWhenItHasOne) {
    AddAssets("PickOffer: {like: AnyOffer, class: MultipleProductsSpecialOfferWithPrefab, OfferId: offer_pick, "
              "Products: [SquireProduct]}");
    const auto start = [&](std::string_view key, std::string_view offers) {
        // Each manager gets its own key, so that none begins with offers saved by the one before.
        const auto manager = Spawn<DoreviSpecialOffersManager>(Format(
            "DoreviSpecialOffersManager: {{PersistentDataKey: {0}, TimedOfferInterval: 2h, MultipleOffers: {1}}}", key,
            offers));
        manager->Initialize(*IDoreviGameContext::Instance());
        manager->OnStart();
        manager->AddMultipleOffer();
        return IdsOf(manager->GetActive());
    };
    // No group at all and a group without offers both have to pass without an error and add
    // nothing.
    EXPECT_EQ(start("None_Offers", "[]"), Ids{});
    EXPECT_EQ(start("Empty_Offers", "[{Offers: []}]"), Ids{});
    EXPECT_EQ(start("Pick_Offers", "[{Offers: [PickOffer]}]"), Ids{"offer_pick"});
}

} // namespace
