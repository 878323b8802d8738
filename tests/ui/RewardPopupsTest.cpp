/*
 * Follows rewards from the event that announces them to the player's gold, cards and gems, and
 * checks what the popups and panels show on the way. Tests trigger a reward, arena or fight event,
 * or spawn a single panel, then press its buttons and let time run. Setup puts gold at zero, so
 * amounts can be compared directly. Presses are often doubled and restarts put in between, because
 * a reward must be paid once however its popup is left.
 */
#include "economy/RewardEvents.h"
#include "economy/chests/DoreviRewardChest.h"
#include "economy/rewards/RewardTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/components/motion/PoolablePointGraphic.h"
#include "framework/core/screen/CanvasScalerCustom.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/commerce/Placeholder.h"
#include "platform/storage/LocalStore.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/progress/BattleResult.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/cards/UnitCard.h"
#include "support/GameTest.h"
#include "ui/popups/ChestUnlockPopup.h"
#include "ui/popups/NewArenaPopup.h"
#include "ui/rewards/DoreviChestSlotPanel.h"
#include "ui/rewards/RewardPrefab.h"
#include "ui/rewards/kills/ChestFillBar.h"
#include "ui/rewards/kills/FillerChest.h"
#include "ui/rewards/opening/ChestRewardPopup.h"
#include "ui/rewards/opening/ChestRewardsController.h"
#include "ui/rewards/opening/RewardBoxPanel.h"
#include "ui/rewards/views/BattleRewardsPanel.h"
#include "ui/rewards/views/RewardHelper.h"
#include "ui/rewards/views/RewardInfoPanel.h"
#include "ui/rewards/views/RewardsPanel.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

class RewardPopupsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RestartWithConsent();
        Currency("Gold")->SetValue(0);
    }

    static Ref<GameCurrency> Currency(const char* name) { return Content::Get<GameCurrency>(name); }
    static int Gold() { return Currency("Gold")->Value(); }
    // The first owned card serves as the sample in both the rewards and the count, so the player
    // must own at least one.
    static Ref<UnitCard> Unit() { return Service<IDoreviUnitCardService>().GeOwnedCards().front()->Card(); }
    static int Copies() { return Service<IDoreviUnitCardService>().GetCardCurrentState(Unit()->Id())->Count; }
    static Ref<ScreenView> Top() { return Service<IScreenManager>().CurrentScreen(); }
    // Looked up below the top view at each call, so it can be used only while a view with such a
    // controller is on top.
    static Ref<ChestRewardsController> Show() { return Top()->GetComponentInChildren<ChestRewardsController>(); }

    template <class T>
    Ref<T> AwaitTop() {
        // An EXPECT, because the fatal ASSERT macros of GoogleTest cannot be used in a function
        // that returns a value. After a failure the caller gets a null reference.
        EXPECT_TRUE(RunUntil([] { return Top().As<T>() != nullptr; }, 10));
        return Top().As<T>();
    }

    static RewardList GoldAndThreeCards(int gold) {
        const auto cards = std::make_shared<UnitCardRewardAmount>();
        cards->Card = Unit();
        cards->Amount = 3;
        return {CurrencyRewardAmount::Create(Currency("Gold"), gold), cards};
    }

    static void Acquire(RewardList rewards, RewardSource source) {
        // The chest's id goes with every source, including Shop and Quest.
        Trigger(RewardsAcquiredEvent{.Rewards = std::move(rewards),
                                     .Source = source,
                                     .SourceId = Content::Get<DoreviRewardChest>("GoldenChest")->Id()});
    }
};

TEST_F(RewardPopupsTest, AChestIsGrantedOnceHoweverItIsTappedAndTheNextBundleWaits) {
    const int copies = Copies();
    Acquire(GoldAndThreeCards(40), RewardSource::Chest);
    Acquire(GoldAndThreeCards(500), RewardSource::Shop);
    const auto popup = AwaitTop<ChestRewardPopup>();
    // Back must not close a chest that is still unopened: 20 seconds later the same popup is on
    // top.
    popup->Back();
    RunSeconds(20);
    ASSERT_EQ(Top(), popup);
    // The first bundle is paid before its chest has been opened, and the 500 of the second is
    // still waiting.
    EXPECT_EQ(Gold(), 40);

    Show()->Open();
    // Two taps in the same frame, followed by one during the opening, which speeds time up
    // fivefold. The scale has to return to 1 by itself, or the rest of the game would run too
    // fast.
    Show()->Open();
    RunSeconds(1.1f);
    Show()->Open();
    EXPECT_EQ(Time::Scale(), 5);
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Show()->Completed());
    // Spaced a second apart, these taps go through the rest of the show and must not pay the 40
    // again.
    for (int tap = 0; tap < 4; ++tap) {
        Show()->Open();
        RunSeconds(1);
    }
    EXPECT_EQ(Gold(), 40);
    Show()->Continue();
    Show()->Continue();
    RunSeconds(3);
    EXPECT_EQ(Top(), popup);

    Restart();
    // Both bundles are in by now: 40 + 500 gold and 3 + 3 cards. Whether the second was paid
    // before or during the restart is left open.
    EXPECT_EQ(Gold(), 540);
    EXPECT_EQ(Copies(), copies + 6);
}

TEST_F(RewardPopupsTest, AnEmptyChestCanBeClosed) {
    Acquire({}, RewardSource::Chest);
    // With nothing inside, Back works at once, unlike on the filled chest above.
    AwaitTop<ChestRewardPopup>()->Back();
    AwaitTop<BattleScreen>();
}

TEST_F(RewardPopupsTest, OnlyAWatchedVideoDoublesAndOnlyOnceAndNoCards) {
    const int copies = Copies();
    Acquire(GoldAndThreeCards(40), RewardSource::Quest);
    const auto popup = AwaitTop<ChestRewardPopup>();
    popup->DoubbleRewardClick();
    RunSeconds(1);
    // Ends the video early, so the five seconds that follow must bring no second 40.
    Platform::Placeholder::Get().Cancel();
    RunSeconds(5);
    EXPECT_EQ(Gold(), 40);

    // Four clicks in two rounds, yet the gold is doubled once: 40 becomes 80 in the first round
    // and stays 80 in the second.
    for (int round = 0; round < 2; ++round) {
        popup->DoubbleRewardClick();
        popup->DoubbleRewardClick();
        RunSeconds(6);
        EXPECT_EQ(Gold(), 80);
    }
    // The bundle's three cards are left out of the doubling; six more would mean they were not.
    EXPECT_EQ(Copies(), copies + 3);
    EXPECT_EQ(popup->GetComponentInChildren<RewardDetail>()->RewardValue->PlainText(), "+ 80");
}

TEST_F(RewardPopupsTest, ANewArenaPaysOnceOnAnyCloseAndNoOtherMoveDoes) {
    // Shared with backTwice by reference and worked out anew for each case below.
    int shownGold = 0;
    // Back pays at the press, before the popup has finished closing.
    const auto backTwice = [&] {
        const Ref<ScreenView> popup = Top();
        popup->Back();
        EXPECT_EQ(Gold(), shownGold);
        popup->Back();
    };
    // The first four cases enter a new arena and differ in how the popup is left. The last two, a
    // known arena and a drop, show the popup but must pay nothing.
    const struct {
        const char* Name;
        PlayerMovedArenaRankEvent Move;
        std::function<void()> Close;
    } cases[] = {
        {"back", {.MovedTo = 1, .IsNewArena = true}, backTwice},
        {"all popups", {.MovedTo = 1, .IsNewArena = true}, [] { Service<IScreenManager>().CloseAllPopups(); }},
        {"time-out", {.MovedTo = 1, .IsNewArena = true}, [&] { RunSeconds(16); }},
        {"quit", {.MovedTo = 1, .IsNewArena = true}, [&] { Restart(); }},
        {"known arena", {.MovedTo = 1}, backTwice},
        {"drop", {.Current = 1}, backTwice},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Currency("Gold")->SetValue(0);
        Trigger(each.Move);
        shownGold = 0;
        // The expected gold is summed from what the popup itself shows, so the test needs no fixed
        // amount. Rewards that are not currency fail the cast and count as zero.
        for (const auto& view : AwaitTop<NewArenaPopup>()->GetComponentsInChildren<RewardPrefab>()) {
            const auto line = std::dynamic_pointer_cast<CurrencyRewardAmount>(view->Reward());
            shownGold += line && line->Currency == Currency("Gold") ? line->Amount : 0;
        }
        EXPECT_EQ(shownGold > 0, each.Move.IsNewArena);
        // Nothing is paid while the popup is merely open.
        EXPECT_EQ(Gold(), 0);
        each.Close();
        AwaitTop<BattleScreen>();
        // Gives a second payment the time to turn up before the final comparison.
        RunSeconds(1);
        EXPECT_EQ(Gold(), shownGold);
    }
}

TEST_F(RewardPopupsTest, TheRowsOfANewArenaShowOnlyWholeCardsBeforeAndAfterTheyPan) {
    const auto cutCards = [](const NewArenaPopup& popup) {
        std::vector<std::string> cut;
        for (const Ref<ScrollView>& row : popup.GetComponentsInChildren<ScrollView>()) {
            // The mask's window is in the row's own coordinates and the cards are measured on the
            // screen, so its edges are converted before they are compared.
            const Rect window = row->GetComponent<RectMask>()->Window();
            const Transform& place = *row->GetTransform();
            const float left = LocalToScreen(place, Vector3(window.Min(), 0)).x;
            const float right = LocalToScreen(place, Vector3(window.Max(), 0)).x;
            for (const Ref<Transform>& card : row->GetContent()->Children()) {
                const Rect area = ScreenRect(*card->GetRect());
                // Half a pixel of tolerance absorbs rounding. In a window from 100 to 500, a card
                // from 400 to 500 is whole, one from 500 to 600 is hidden, and one from 450 to 550
                // is neither and is reported.
                const bool whole = area.Min().x >= left - 0.5f && area.Max().x <= right + 0.5f;
                const bool hidden = area.Max().x <= left + 0.5f || area.Min().x >= right - 0.5f;
                if (card->GetSceneObject()->IsActive() && !whole && !hidden) {
                    cut.push_back(card->GetSceneObject()->Name());
                }
            }
        }
        return cut;
    };
    // The first arena unlocks more cards than a row shows, a late one gives more rewards.
    for (const int arena : {1, 9}) {
        SCOPED_TRACE(arena);
        Trigger(PlayerMovedArenaRankEvent{.MovedTo = arena, .IsNewArena = true});
        const Ref<NewArenaPopup> popup = AwaitTop<NewArenaPopup>();
        ASSERT_TRUE(popup);
        RunSeconds(1);
        EXPECT_EQ(cutCards(*popup), std::vector<std::string>()) << "at rest";
        // Long enough for the row to finish moving, after which the cards must line up with its
        // edges again.
        RunSeconds(8);
        EXPECT_EQ(cutCards(*popup), std::vector<std::string>()) << "once panned";
        popup->Back();
        AwaitTop<BattleScreen>();
    }
}

TEST_F(RewardPopupsTest, UnlockingCostsItsPriceOnceAndNothingWhenItCannotOrNeedNotBePaid) {
    // One gem short, enough gems, and enough gems but a day gone by with the popup open, when the
    // chest need no longer be paid for.
    const struct {
        int GemsOverPrice;
        TimeSpan Thinking;
        bool Pays;
    } cases[] = {{-1, {}, false}, {100, {}, true}, {100, TimeSpan::FromDays(1), false}};
    for (const auto& each : cases) {
        // Removes the chest of the previous case, so that the new one lands in slot 0.
        Restart({}, [] { Platform::LocalStore::Get().DeleteKey("Chest_Slots"); });
        const auto& opened = Heard<RewardsAcquiredEvent>();
        Trigger(RewardChestAccuiredEvent{.Chest = Content::Get<DoreviRewardChest>("GoldenChest")->Chest});
        const Ref<DoreviChestSlot> slot = Top().As<BattleScreen>()->ChestSlots()->GetSlot(0);
        // The first click starts the unlocking, which sets the price read below; the click after
        // it brings up the popup.
        slot->Chest->OnClick();
        RunSeconds(1);
        const int price = slot->SpeedUpCost;
        Currency("Gems")->SetValue(price + each.GemsOverPrice);

        slot->Chest->OnClick();
        const auto popup = AwaitTop<ChestUnlockPopup>();
        Skip(each.Thinking);
        popup->UnlockClick();
        popup->UnlockClick();
        // With a price of 10, the three cases start from 9, 110 and 110 gems and must end at 9,
        // 100 and 110. The second UnlockClick may not change that.
        EXPECT_EQ(Currency("Gems")->Value(), each.GemsOverPrice + (each.Pays ? 0 : price));
        // The paid unlock alone raises a reward event, and raises it once.
        EXPECT_EQ(opened.size(), each.Pays ? 1u : 0u);
    }
}

TEST_F(RewardPopupsTest, APreviewShowsEachRarityOnceInEachListAndTheLastCurrency) {
    const auto line = [](int id, const char* rarity, int least, int most) {
        return RewardTypeCount{
            id,   Content::Get<RewardType>("RewardTypeUnit"),
            0,    least,
            most, {std::make_shared<CardRarityColorDecorator>(Content::Get<GameCardRarity>(rarity))}};
    };
    const auto currency = [](const char* type, int least, int most) {
        return RewardTypeCount{.Type = Content::Get<RewardType>(type), .MinAmount = least, .MaxAmount = most};
    };
    const auto panel = Spawn<RewardInfoPanel>("prefab: rewards/RewardInfo");
    // The card lines add up to 4 + 2 = 6 at least and 4 + 3 + 1 + 1 + 2 + 1 = 12 at most. Of the
    // two currencies the later one is shown, so the range is that of the gems and not 60 to 90.
    panel->Create({currency("RewardTypeGold", 60, 90), currency("RewardTypeGems", 2, 5), line(1, "RarityBase", 4, 4),
                   line(2, "RarityBase", 2, 3), line(3, "RarityBase", 0, 1), line(4, "RarityRare", 0, 1),
                   line(5, "RarityRare", 0, 2), line(2, "RarityEpic", 0, 1)});
    const Transform& root = *panel->GetTransform();
    EXPECT_EQ(root.Find("Cards/Value")->GetComponent<Text>()->PlainText(), "6 - 12");
    EXPECT_EQ(root.Find("Currency/Value")->GetComponent<Text>()->PlainText(), "2 - 5");
    EXPECT_EQ(root.Find("Currency/Icon")->GetComponent<Image>()->GetSprite(),
              Content::Get<RewardType>("RewardTypeGems")->Icon);
    EXPECT_EQ(root.Find("Rarities/Chips/Sure")->ChildCount(), 1);
    EXPECT_EQ(root.Find("Rarities/Chips/Possible")->ChildCount(), 2);
}

TEST_F(RewardPopupsTest, AKillChestFillsPaysOnceAndCountsNothingWhileLocked) {
    // Looked up again at each call, because the restarts in this test replace the screen and its
    // views.
    const auto chests = [] { return Top()->GetComponentsInChildren<FillerChest>(); };
    const auto bar = [&] { return chests().front()->GetComponent<ChestFillBar>(); };
    const auto wipeOut = [&](int stacks) {
        AfterFightResultEvent fight;
        // The given number of stacks ends at zero and one more survives with 9. The survivor must
        // not count, so wipeOut(5) adds 5 and not 6.
        fight.PlayerTwoResult.UnitState.assign(stacks, std::make_shared<UnitCombat>(nullptr, 0));
        fight.PlayerTwoResult.UnitState.push_back(std::make_shared<UnitCombat>(nullptr, 9));
        Service<IBattleProgressService>().LogResult(true);
        Trigger(fight);
        RunSeconds(3);
    };
    wipeOut(5);
    EXPECT_EQ(bar()->Value(), 5);
    EXPECT_EQ(chests().size(), 1u);
    wipeOut(30);
    Restart();
    // The first chest had 5 and gets 30 more but stops at 20. The second, which was not on show
    // after the first fight, counts the whole 30.
    EXPECT_EQ(bar()->Value(), 20);
    EXPECT_EQ(chests().at(1)->Value(), 30);

    const auto& opened = Heard<RewardsAcquiredEvent>();
    bar()->Claim();
    // The chest is claimed already, so the second call must not raise another event.
    bar()->Claim();
    EXPECT_EQ(opened.size(), 1u);

    Restart(TimeSpan::FromHours(1));
    wipeOut(4);
    // An hour after the claim the chest is still locked: the 4 stacks are not counted, although
    // the bar is drawn as filled.
    EXPECT_EQ(bar()->Value(), 0);
    EXPECT_TRUE(bar()->Filled());

    Restart(TimeSpan::FromHours(4));
    wipeOut(2);
    EXPECT_EQ(bar()->Value(), 2);
    // The second chest kept counting while the first was locked: 30 + 4 + 2 = 36.
    EXPECT_EQ(chests().at(1)->Value(), 36);
}

TEST_F(RewardPopupsTest, ABoxMakesWayForARowThatScrollsThroughItsRewards) {
    // A small panel written out in place of the real prefab. The names given to the component
    // fields must match the children listed in the last line.
    const auto box = Spawn<RewardBoxPanel>(R"(
rect: {size: 900}
RewardBoxPanel: {BoxAnimator: Box, RewadrdSpawnPArticles: Box, RewardLayout: ., OpenButon: Open}
RewardLayout: {Content: Row, CollectButton: Collect, RewardPrefabService: RewardPrefabs}
children: {Box: {Animator: {}, ParticleSystem: {Sprite: fx/dot}}, Open: {}, Row: {}, Collect: {}}
)");
    const auto child = [&](const char* name) { return box->GetTransform()->Find(name); };
    box->Init(GoldAndThreeCards(40));
    box->Uncover();
    RunSeconds(2);
    EXPECT_EQ(child("Box")->LocalPosition().x, -400);
    // Rewards come out one by one: after two seconds the box has moved aside for the first, and
    // the collect button stays at scale zero until the second is out too.
    EXPECT_EQ(child("Row")->ChildCount(), 1);
    EXPECT_EQ(child("Collect")->LocalScale().x, 0);
    RunSeconds(2);
    EXPECT_EQ(child("Row")->ChildCount(), 2);
    EXPECT_EQ(child("Row")->GetRect()->AnchoredPosition().x, -450);
    EXPECT_EQ(child("Collect")->LocalScale().x, 1);
}

TEST_F(RewardPopupsTest, RewardIconsFlyOverEveryViewToTheirCounter) {
    const Ref<Transform> canvas = CanvasScalerCustom::Instance()->GetTransform();
    const Vector3 from = canvas->Position(), to = from + Vector3(500, 300, 0);
    // Stays negative if the icon never lands, which the check for at least zero at the end would
    // catch.
    float miss = -1;
    // Declared apart from its assignment because the landing callback reads it through a
    // reference, long after the call that fills it has returned.
    Ref<PoolablePointGraphic> point;
    point = RewardHelper::SpawnRewardGraphics(
        nullptr, [&] { miss = glm::distance(point->GetTransform()->Position(), to); }, from, to);
    EXPECT_EQ(point->GetTransform()->Parent(), canvas) << "the battlefield's canvas lies behind the views";

    int calls = 0;
    RewardHelper::SpawnRewardsGraphics(12, nullptr, [&] { ++calls; }, from, to);
    // The single icon from before is still in flight, so 11 active ones mean that the request for
    // 12 was held to 10.
    EXPECT_EQ(std::ranges::count_if(canvas->Children(),
                                    [](const Ref<Transform>& child) {
                                        return child->GetSceneObject()->IsActive() &&
                                               child->GetComponent<PoolablePointGraphic>();
                                    }),
              11);
    RunSeconds(4);
    // The callback belongs to the whole burst and not to each icon.
    EXPECT_EQ(calls, 1);
    EXPECT_GE(miss, 0);
    EXPECT_LT(miss, 100);
}

TEST_F(RewardPopupsTest, ABattleWithOnlyAChestShowsNoAmountsOfTheLast) {
    const auto panel = Spawn<BattleRewardsPanel>("prefab: rewards/BattleRewards");
    panel->SetCurrencyRewards({{{Currency("Gold"), 30}, {Currency("Gems"), 2}}});
    EXPECT_EQ(panel->GetComponentsInChildren<RewardScript>().size(), 2u);
    panel->Clear();
    panel->SetChestReward(Content::Get<DoreviRewardChest>("GoldenChest")->Chest);
    // The chest brings no RewardScript of its own, so one found here would be left over from the
    // gold or gems before.
    EXPECT_TRUE(panel->GetComponentsInChildren<RewardScript>().empty());
}

} // namespace
