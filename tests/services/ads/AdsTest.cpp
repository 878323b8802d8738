#include "platform/commerce/Placeholder.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "profile/statistics/TrackingStatistics.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdsService.h"
#include "services/ads/InterstitialInfoService.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Dorevi;
using Platform::AdMediation;
using Platform::Placeholder;

namespace {

using Placements = std::vector<std::string>;

class AdsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AdUnit::OnAdImpression.Subscribe(
            [this](const std::string&, const std::string& placement) { m_Shown.push_back(placement); });
    }

    void AskForVideo(bool interstitialFollows = false) {
        Service<IAdEventRequest>().ShowRewarded([this](bool rewarded) { m_Rewards += rewarded; }, "heal_army",
                                                {Value(interstitialFollows)});
    }

    Placements m_Shown;
    int m_Rewards = 0;
};

TEST_F(AdsTest, AWatchedVideoRewardsOnceAndMayBeFollowedByAnInterstitial) {
    AskForVideo(true);
    RunSeconds(1);
    Placeholder::Get().Complete();
    RunSeconds(1);
    EXPECT_EQ(m_Rewards, 0);
    RunSeconds(5);
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_EQ(m_Shown, (Placements{"heal_army", "AfterRewardVideo"}));
    EXPECT_FALSE(Placeholder::Get().Current());
}

TEST_F(AdsTest, AFailedVideoNeverCallsBackAndARewardAfterTheClosingCounts) {
    AdMediation::Get().SetCondition(AdMediation::Condition::Failing);
    AskForVideo();
    RunSeconds(5);
    AdMediation::Get().SetCondition(AdMediation::Condition::Working);
    AskForVideo();
    RunSeconds(1);
    Placeholder::Get().Cancel();
    RunSeconds(1);
    EXPECT_EQ(m_Rewards, 0);

    AdMediation::Get().OnRewarded.Raise();
    AdMediation::Get().OnRewarded.Raise();
    Step(2);
    EXPECT_EQ(m_Rewards, 1);
}

TEST_F(AdsTest, WithoutAVideoAnInterstitialEarnsTheReward) {
    AdMediation::Get().CapPlacement(AdMediation::DefaultPlacement);
    EXPECT_TRUE(Service<IAdEventRequest>().IsRewardedReady());
    AskForVideo();
    RunSeconds(3);
    Service<IAdEventRequest>().ShowInterestial("ExitApp");
    RunSeconds(3);
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_EQ(m_Shown, (Placements{"RewardBackfill", "ExitApp"}));
}

TEST_F(AdsTest, TheNetworkGetsTheStoredConsent) {
    EXPECT_FALSE(AdMediation::Get().GetAccount().Consent);
    Service<IPlayerSettingsService>().SetGDPRAgree(true);
    Step();
    EXPECT_TRUE(AdMediation::Get().GetAccount().Consent);
}

TEST_F(AdsTest, AnOfferIsCreditedOnceAndComesAgainTheNextDay) {
    Service<IAdEventRequest>().ShowOfferwall("shop");
    RunSeconds(4);
    Placeholder::Get().Complete();
    Step(2);
    EXPECT_FALSE(Service<IAdEventRequest>().IsOfferWallReady());

    std::vector<std::pair<int, int>> answers;
    for (int query = 0; query < 2; ++query) {
        Service<IAdEventRequest>().GetOfferWallCredits(
            [&](int credits, int total) { answers.emplace_back(credits, total); }, "");
        RunSeconds(1);
    }
    EXPECT_EQ(answers, (decltype(answers){{5, 5}, {0, 5}}));
    Skip(TimeSpan::FromDays(1));
    EXPECT_TRUE(Service<IAdEventRequest>().IsOfferWallReady());
}

TEST_F(AdsTest, InterstitialsWaitForEnoughBattlesAndRank) {
    using enum AdsConfig::InterstitialPlacements;
    const struct {
        AdsConfig::InterstitialPlacements Placement;
        int Battles, Rank;
        bool Allowed;
    } cases[] = {{ExitApp, 0, 0, true},    {AfterFight, 9, 5, false},        {AfterFight, 10, 0, true},
                 {NewArena, 99, 1, false}, {AfterRewardVideo, 19, 5, false}, {AfterRewardVideo, 20, 0, true},
                 {NewArena, 0, 2, true}};
    auto& statistics = const_cast<TrackingStatistics&>(Service<IGameStatsTrackingService>().GameStats());
    for (const auto& each : cases) {
        statistics.BattlesWon = each.Battles / 2;
        statistics.BattlesLost = each.Battles - statistics.BattlesWon;
        Service<IBattleProgressService>().Progress().ArenaProgres.ArenaRank = each.Rank;
        EXPECT_EQ(Service<IInterstitialInfoService>().CanShowInterstitial(each.Placement), each.Allowed)
            << EnumName(each.Placement) << " after " << each.Battles;
    }
}

TEST_F(AdsTest, RemovingAdsStopsBannersAndInterstitialsButNotVideos) {
    const Ref<AdsService> ads = AdsService::Instance();
    int banners = 0;
    AdMediation::Get().OnBannerLoaded.Subscribe([&](bool loaded) { banners += loaded; });
    const auto bannersAfter = [&](const std::function<void()>& work) {
        banners = 0;
        work();
        RunSeconds(2);
        return banners;
    };
    EXPECT_EQ(bannersAfter([&] { ads->ShowBanner(); }), 1);
    EXPECT_EQ(bannersAfter([&] {
                  ads->ShowBanner();
                  ads->HideBanner();
              }),
              0);
    ads->ShowBanner();
    EXPECT_TRUE(ads->IsInterestReady());
    ads->RemoveAds();
    EXPECT_EQ(bannersAfter([&] { ads->ShowBanner(); }), 0);
    EXPECT_FALSE(ads->AdsEnabled());
    EXPECT_FALSE(ads->IsInterestReady());
    EXPECT_TRUE(ads->IsRewardedVideoReady());
}

} // namespace
