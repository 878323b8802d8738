/*
 * Plays through the hub as a player would and checks the consent popup, queued reward bundles, a
 * new arena's pay, the way into a fight and healing. Apart from the consent test, the tests enter
 * through a restart with consent given, then click or trigger events and let frames run until the
 * expected view is on top. Results are read back from the live currency, stacks and screen
 * manager, so the time run between an action and its check is part of what is tested.
 */
#include "../profile/player/ProfileFixture.h"
#include "economy/RewardEvents.h"
#include "economy/rewards/RewardAmounts.h"
#include "engine/audio/Audio.h"
#include "framework/visuals/DynamicMaterial.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "profile/settings/IGameSessionService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/screens/hub/ICameraEffectService.h"

using namespace Engine;
using namespace Zelkra;
using namespace Dorevi;

namespace {

class HubTest : public Testing::ProfileFixture {
protected:
    static Ref<ScreenView> Top() { return Service<IScreenManager>().CurrentScreen(); }
    static GameCurrency& Gold() { return *Content::Get<GameCurrency>("Gold"); }
    static void Acquire(int gold, RewardSource source, int sourceId = 0) {
        Trigger(RewardsAcquiredEvent{
            .Rewards = {CurrencyRewardAmount::Create(Gold(), gold)}, .Source = source, .SourceId = sourceId});
    }
    // Counts down from the maximum and not from the present count, so wounding a stack twice by 11
    // leaves it 11 short, not 22.
    static void Wound(std::string_view unit, int lost) { Stack(unit).SetCount(Stack(unit).MaxCount() - lost); }

    bool Reaches(std::string_view view, float limitSeconds = 3) {
        // The top view is tested first because there may be none while screens change.
        return RunUntil([&] { return Top() && Top()->ClassName() == view; }, limitSeconds);
    }
    void EnterHub() {
        RestartWithConsent();
        RunSeconds(1);
    }
};

TEST_F(HubTest, ConsentThatWasNotGivenIsAskedForAgain) {
    ASSERT_TRUE(Reaches("GDPRPopup"));
    // The hub comes up within 27 seconds although nobody answers the popup, which must not be
    // stored as consent.
    ASSERT_TRUE(Reaches("BattleScreen", 27));
    Restart();
    ASSERT_TRUE(Reaches("GDPRPopup"));
    Top()->Back();
    ASSERT_TRUE(Reaches("BattleScreen"));
    EXPECT_FALSE(Service<IPlayerSettingsService>().Settings().GDPRAggreed);
}

TEST_F(HubTest, BundlesComeOneAfterAnotherAndThoseStillWaitingAreGrantedOnQuitting) {
    EnterHub();
    // Bundles of 1, 10 and 100 let the total tell which were paid: 11 more means the first two
    // without the third.
    const int before = Gold().Value();
    Acquire(1, RewardSource::Chest, -7); // No such chest.
    Acquire(10, RewardSource::Quest);
    Acquire(100, RewardSource::Shop);
    RunSeconds(20);
    // The first popup is still open after 20 seconds and holds back the other two.
    EXPECT_EQ(Gold().Value(), before + 1);

    Top()->Back();
    RunSeconds(2);
    EXPECT_EQ(Gold().Value(), before + 11);

    // The third bundle is paid by the restart, and no popup for it covers the hub afterwards.
    Restart();
    RunSeconds(3);
    EXPECT_EQ(Gold().Value(), before + 111);
    EXPECT_EQ(Top()->ClassName(), "BattleScreen");
}

TEST_F(HubTest, ANewArenaThatWasNeverShownStillPays) {
    EnterHub();
    const int before = Gold().Value();
    Account().AddScore(Service<IDoreviConfiguration>().ArenaConfig()->GetRange(1).TrophiesFrom);
    // Follows the score at once, with no frame in between in which the arena could be announced.
    Restart();
    EXPECT_GT(Gold().Value(), before);
}

TEST_F(HubTest, NothingInterruptsTheFlightOrTheBattleWhichHasItsOwnMusic) {
    EnterHub();
    EXPECT_EQ(Audio::CurrentMusic(), "Default");
    // A loss of 2 lets the fight start directly, whereas the loss of 11 in later tests brings up
    // PreFightPopup.
    Wound("Footman", 2);
    Top().As<BattleScreen>()->FightClick();
    Acquire(1, RewardSource::Shop);
    ASSERT_TRUE(Reaches("CombatScreen"));
    RunSeconds(3);
    EXPECT_EQ(Top()->ClassName(), "CombatScreen");

    Top()->Back();
    ASSERT_TRUE(Reaches("GenericDoreviPopup"));
    RunSeconds(2);
    EXPECT_EQ(Top()->ClassName(), "GenericDoreviPopup");
    EXPECT_EQ(Audio::CurrentMusic(), "Battle");
}

TEST_F(HubTest, TheFightBeginsUnderAWhiteFlashWhichThenFadesOut) {
    EnterHub();
    auto& cameras = Service<ICameraEffectService>();
    const Ref<DynamicMaterial> flash =
        dynamic_cast<Component&>(cameras).GetTransform()->Find("Overlay/Flash")->GetComponent<DynamicMaterial>();
    // Empty until the callback runs, which keeps "not called yet" apart from "called when the
    // flight was over".
    std::optional<bool> flyingAtTheEnd;
    cameras.Run([&] { flyingAtTheEnd = cameras.IsFlying(); });
    ASSERT_TRUE(RunUntil([&] { return flash->BrightnessAddictive > 0; }));
    EXPECT_EQ(flash->GetColor(), Color::White());
    ASSERT_TRUE(RunUntil([&] { return flyingAtTheEnd.has_value(); }));
    // The callback comes while the flight still counts as under way; by the time control is back
    // here it has ended.
    EXPECT_TRUE(*flyingAtTheEnd);
    EXPECT_FALSE(cameras.IsFlying());
    EXPECT_EQ(flash->BrightnessAddictive, 1);

    RunSeconds(0.15f);
    EXPECT_GT(flash->BrightnessAddictive, 0);
    EXPECT_LT(flash->BrightnessAddictive, 1);
    EXPECT_EQ(flash->GetColor(), Color::White());
    // The fade is under way after 0.15 seconds and over after 0.35, when the material must have
    // its own colour back instead of white.
    RunSeconds(0.2f);
    EXPECT_EQ(flash->BrightnessAddictive, 0);
    EXPECT_EQ(flash->GetColor(), Color(0.56f, 0.11f, 0, 0));
}

TEST_F(HubTest, NothingInterruptsTheOfferToHeal) {
    EnterHub();
    Wound("Footman", 11);
    Top().As<BattleScreen>()->FightClick();
    Acquire(1, RewardSource::Shop);
    RunSeconds(3);
    EXPECT_EQ(Top()->ClassName(), "PreFightPopup");
}

TEST_F(HubTest, HealingUsesAFreeRefillThenGoldAndNeverMoreThanThereIs) {
    EnterHub();
    // A reference into the live session, so setting it changes the game and later reads see what
    // healing used up.
    int& refills = Service<IGameSessionService>().Session().FreeRefils;
    refills = 1;
    const auto woundAndHeal = [&] {
        Wound("Footman", 11);
        Top().As<BattleScreen>()->FightClick();
        ASSERT_TRUE(Reaches("PreFightPopup"));
        Top().As<PreFightPopup>()->HealAllClick();
        // The second click finds the stack already healed, or the gold too short, and must take
        // nothing more.
        Top().As<PreFightPopup>()->HealAllClick();
        Top()->Back();
        ASSERT_TRUE(Reaches("BattleScreen"));
    };
    const int cost = static_cast<int>(11 * Army().GetUnitHealingCost(Stack("Footman")));
    ASSERT_GT(cost, 0);
    // One coin short of two paid healings. With a cost of 50 the player has 99: the free refill
    // leaves 99, the second round leaves 49, and the third cannot be paid, so the stack stays 11
    // short.
    Gold().SetValue(2 * cost - 1);

    woundAndHeal();
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(Gold().Value(), 2 * cost - 1);
    EXPECT_EQ(Stack("Footman").Count(), Stack("Footman").MaxCount());

    woundAndHeal();
    EXPECT_EQ(Gold().Value(), cost - 1);
    EXPECT_EQ(Stack("Footman").Count(), Stack("Footman").MaxCount());

    woundAndHeal();
    EXPECT_EQ(Gold().Value(), cost - 1);
    EXPECT_EQ(Stack("Footman").Count(), Stack("Footman").MaxCount() - 11);
}

TEST_F(HubTest, AnArmyWithoutALivingCreatureCannotFight) {
    EnterHub();
    // Emptied stacks have to come first, because the second round removes them from the hero.
    for (const bool keepsItsStacks : {true, false}) {
        for (const ArmyStackCard& card : Roster().GetHeroCardArmy()) {
            keepsItsStacks ? card.Stack->SetCount(0) : Roster().RemoveUnitFromHero(card.Id);
        }
        Top().As<BattleScreen>()->FightClick();
        ASSERT_TRUE(Reaches("PreFightPopup"));
        Top().As<PreFightPopup>()->FightClick();
        // Waits out the full three seconds, so a fight that starts late is caught too.
        ASSERT_FALSE(Reaches("CombatScreen"));
        Top()->Back();
        ASSERT_TRUE(Reaches("BattleScreen"));
    }
}

} // namespace
