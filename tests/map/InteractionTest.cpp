#include "economy/RewardEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapTest.h"
#include "map/interaction/BattleBehaviours.h"
#include "support/TestContext.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace {

using InteractionTest = MapTest;

TEST_F(InteractionTest, AChestOpensOnceWhenItsGuardIsGoneAndStaysOpen) {
    OpenMap();
    const auto& grants = Heard<RewardsAcquiredEvent>();
    // Looked up at each call, so that after the second load it gives the picture of the map loaded
    // then.
    const auto picture = [] {
        return World()->Find("Objects/BoarChest/Figure/Picture")->GetComponent<SpriteRenderer>();
    };
    Find("BoarChest")->Interact();
    RunSeconds(0.5f);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(World()->Find("Objects/Boars/Figure/Focus/Highlight")->GetSceneObject()->IsActive());

    Find("Boars")->GetSceneObject()->Destroy();
    // Lets a frame pass after the guard's destruction before the chest is tried again.
    Step();
    Find("BoarChest")->Interact();
    Find("BoarChest")->Interact();
    RunSeconds(1);
    EXPECT_EQ(grants.size(), 1);
    GetService<Zelkra::IScreenManager>()->CloseLastPopup(); // The reward hides the map.
    RunSeconds(0.5f);

    Maps().CurrentMap()->Data->LastPlayerPosition = {38.5f, 21.5f, 0}; // Far from it.
    Await(Maps().LoadMap(1));
    RunSeconds(1);
    EXPECT_FALSE(Find("BoarChest"));
    EXPECT_EQ(picture()->GetSprite()->AssetName(), "chests/wooden-open");
    EXPECT_TRUE(picture()->GetSceneObject()->IsActive());
}

// Each action comes first and its delay after it: silver at 0 s, the gem at 1 s, the open chest at
// 2 s, looked at after 0.8, 1.6 and 2.4 s. The behaviours are listed in another order on purpose
// of the check, and the lever must outlast them, as it was not picked.
TEST_F(InteractionTest, StepsAndTheirWaitsComeBeforeTheFinishedBehavioursInTheOrderOfPriority) {
    const auto lever = Spawn<MapInteractableObject>(R"(
SpriteRenderer: {Sprite: chests/wooden}
MapInteractableObject: {Id: 1, Graphic: .}
SwitchGraphicAfterBehaviour: {SwapGraphic: chests/wooden-open}
TriggerEngineActionAfterBehaviour: {Priority: 1, Delay: 1, Action: SetSprite(icons/gem)}
DestroyObjectAfterBehaviour: {TriggerCondition: WasPicked}
TriggerEngineActionBehaviour: {Delay: 1, Action: SetSprite(chests/silver)})");
    lever->Interact();
    for (const char* picture : {"chests/silver", "icons/gem", "chests/wooden-open"}) {
        RunSeconds(0.8f);
        ASSERT_TRUE(lever);
        EXPECT_EQ(lever->GetComponent<SpriteRenderer>()->GetSprite()->AssetName(), picture);
    }
}

/// Ends each fight as it is told to, and counts the cards that it would grant.
struct ScriptedBattles final : Object, public virtual IBattleService, public virtual ICardRewardsTarget {
    Task<> StartFight(int, BattleSource) override { throw Error("Not an arena fight."); }
    Task<std::optional<PlayerSetups>> PrepareFight(BattleSetup, HeroSetup) override {
        // An empty result stands for a fight that the player declined.
        co_return Accepts ? std::optional(PlayerSetups{}) : std::nullopt;
    }
    Task<BattleResult> StartFight(int, PlayerSetups, BattleSource) override {
        // Clears the flag as it reads it, so only one fight breaks down and the next one runs to
        // its end.
        if (std::exchange(Breaks, false)) {
            throw Error("The fight broke down.");
        }
        BattleResult result{.RewardsObtained = std::make_shared<RewardsSetupCollection>()};
        result.BattleStats.Result.PlayerOneResult.Win = Wins;
        co_return result;
    }
    Task<> ProcessBattleRewards(BattleResult result) override {
        result.RewardsObtained->SetRewards(*this);
        return {};
    }
    // Stays pending until the test completes Closed, which lets it look at the state while the
    // result is still open.
    Task<> ShowResult(BattleResult, ClassRef) override { return Closed.GetTask(); }
    void SetCardRewards(const RewardList& cards) override { Cards += cards.at(0)->Amount; }

    bool Accepts = true, Breaks = false, Wins = false;
    int Cards = 0;
    TaskSource<> Closed;
};

TEST_F(InteractionTest, AMonsterPaysAndGoesOnlyAfterAWinWhenTheResultCloses) {
    Await(Maps().LoadMap(1));
    const Ref<MapInteractableObject> boars = Find("Boars");
    const std::shared_ptr<IService> maps = Ref(&Maps()).Share();
    Testing::TestContext context;
    context.Manager.Register(maps);
    const Ref<ScriptedBattles> battles = context.Add<ScriptedBattles>();
    // Initializes the monster's parts again with the test's context, so that their fights reach
    // the scripted service.
    for (const Ref<IInitializableContext>& part : boars->GetComponents<IInitializableContext>()) {
        part->Initialize(context);
    }
    const auto fight = [&] {
        boars->Interact();
        Step(2);
    };

    // Completed beforehand, so the result of the lost fight closes at once and cannot be what
    // holds back the reward.
    battles->Closed.SetResult();
    fight(); // Lost.
    battles->Wins = true;
    battles->Accepts = false;
    fight();
    battles->Accepts = battles->Breaks = true;
    fight();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(battles->Cards, 0);

    // A fresh source, since the old one is already completed: the won fight now waits at its
    // result, with the cards paid and the monster still standing.
    battles->Closed = {};
    fight();
    EXPECT_EQ(battles->Cards, 3);
    ASSERT_TRUE(boars);
    EXPECT_FALSE(Contains(Maps().CurrentMap()->Data->ActiveInteractables, boars->Id())); // A kill cannot bring it back.
    battles->Closed.SetResult();
    Step();
    EXPECT_FALSE(boars);
}

} // namespace
