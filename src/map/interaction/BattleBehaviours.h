/*
 * Connects fights with map interactions. StartBattleBehaviour runs in the first phase and leaves a
 * BattleInteractionResult among the results of the run. The RewardForBattleWon components look for
 * that type in the finished phase and add their rewards to it after a win. Before the fight the
 * same components serve as IRewardSetup, which is how their rewards can be shown in advance.
 */
#pragma once

#include "economy/rewards/RewardSetups.h"
#include "map/interaction/InteractableSettings.h"
#include "map/interaction/Interaction.h"
#include "profile/progress/IBattleService.h"

namespace Dorevi {

class IMapService;

struct BattleInteractionResult final : public virtual IInteractionResult {
    explicit BattleInteractionResult(BattleResult result) : Result(std::move(result)) {}

    // Judged by player one's flag alone; the other side's result is not looked at.
    bool BattleWon() const { return Result.BattleStats.Result.PlayerOneResult.Win; }

    BattleResult Result;
};

/// Marks the behaviour that makes an object a monster.
class IBattleBehaviour {
public:
    // Makes the otherwise empty interface polymorphic, so that a component can be recognised by a
    // dynamic cast to it.
    virtual ~IBattleBehaviour() = default;
};

/// Shows an army with the rewards of the components beside it, and fights it if the player agrees.
class StartBattleBehaviour final : public Engine::Component,
                                   public virtual IInteractionBehaviour,
                                   public virtual IBattleBehaviour,
                                   public virtual IInitializableContext,
                                   public virtual ISettingsTarget<BattleInteractableSettings> {
public:
    static void Describe(Engine::Class<StartBattleBehaviour>& type);

    void Initialize(IDoreviGameContext& context) override;
    void Setup(IInteractable& interactable) override;
    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;
    void LoadFrom(const BattleInteractableSettings& settings) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    float Power() const { return m_BattleSetup.Power; }
    const HeroSetup& Leader() const { return m_HeroSetup; }

private:
    // Kept from run to run. Rewards are added to it just for the preparation of a fight.
    BattleSetup m_BattleSetup;
    HeroSetup m_HeroSetup;
    bool m_OverrideGraphic = true; ///< Whether the object looks like its hero, or else its first unit.

    Engine::Ref<IBattleService> m_BattleService;
    Engine::Ref<IMapService> m_MapService;
};

/// A reward that is promised before a fight, and added to its result if it was won.
template <class TSetup>
class RewardForBattleWon : public Engine::Component,
                           public virtual IInteractionFinishedBehaviour,
                           public virtual IRewardSetup {
public:
    static void Describe(Engine::Class<RewardForBattleWon>& type) {
        type.Field("Priority", &RewardForBattleWon::m_Priority).Required("Rewards", &RewardForBattleWon::m_Rewards);
    }

    int Priority() const override { return m_Priority; }
    void DoSetup(IRewardsTarget& target) const override { m_Rewards.DoSetup(target); }
    // Copies the inner setup and not the component, so the clone carries no priority and no win
    // condition.
    std::shared_ptr<IRewardSetup> Clone() const override { return m_Rewards.Clone(); }

    Engine::Task<> OnInteractionFinished(InteractionResultsCollection results, Engine::Ref<IInteractable>) override {
        // There is no battle result if the player declined the fight or the object has none, and
        // then nothing is added.
        if (const auto battle = results.Get<BattleInteractionResult>(); battle && battle->BattleWon()) {
            battle->Result.RewardsObtained->AddRewards(m_Rewards);
        }
        return {};
    }

private:
    // Higher runs first. By default 2 puts these rewards ahead of the behaviours derived from
    // ConditionalAfterBehaviour, which start at 0, so they are added before one of those destroys
    // the object.
    int m_Priority = 2;
    TSetup m_Rewards;
};

class ChestRewardForBattleWon final : public RewardForBattleWon<ChestRewardsSetup> {
public:
    static void Describe(Engine::Class<ChestRewardForBattleWon>& type) { type.Include<RewardForBattleWon>(); }
};

class CardRewardAfterBattleWon final : public RewardForBattleWon<CardRewardSetup> {
public:
    static void Describe(Engine::Class<CardRewardAfterBattleWon>& type) { type.Include<RewardForBattleWon>(); }
};

// Pays for a win and not for a lost fight, whatever its name suggests, because the test sits in
// the shared base.
class CurrencyRewardsForBattleFinishedBehaviour final : public RewardForBattleWon<CurrencyRewardSetup> {
public:
    static void Describe(Engine::Class<CurrencyRewardsForBattleFinishedBehaviour>& type) {
        type.Include<RewardForBattleWon>();
    }
};

} // namespace Dorevi
