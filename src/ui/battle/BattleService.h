#pragma once

#include "economy/rewards/RewardSetups.h"
#include "profile/progress/IBattleService.h"

namespace Zelkra {
class IEventAggregator;
class IScreenManager;
} // namespace Zelkra

namespace Dorevi {

class CombatScreen;
class IBattleProgressService;
class IDoreviChestSlotsService;
class IDoreviConfiguration;
class IDoreviRewardService;
class IMainUIService;
class IOpponentGeneratorService;
class IPlayerSetupFactory;
class IRewardChestService;

/// As the target of a result's rewards, it turns each into the event that grants it.
class BattleService final : public Engine::Object,
                            public virtual IBattleService,
                            public virtual IInitializableContext,
                            public virtual ICurrencyRewardsTarget,
                            public virtual IChestRewardsTarget,
                            public virtual ICardRewardsTarget {
public:
    void Initialize(IDoreviGameContext& context) override;

    Engine::Task<> StartFight(int battleRank, BattleSource source) override;
    Engine::Task<BattleResult> StartFight(int battleRank, PlayerSetups players, BattleSource source) override;
    Engine::Task<> ProcessBattleRewards(BattleResult result) override;
    Engine::Task<> ShowResult(BattleResult result, Engine::ClassRef backScreen) override;
    Engine::Task<std::optional<PlayerSetups>> PrepareFight(BattleSetup setup, HeroSetup heroSetup) override;

    void SetCurrencyRewards(const Zelkra::GameCurrencyRewards& rewards) override;
    void SetChestReward(const Zelkra::RewardChest& chest) override;
    void SetCardRewards(const Zelkra::RewardList& cards) override;

private:
    void OnBattleStart();
    /// The player, and a generated opponent.
    PlayerSetups ConstructPlayers();
    CombatScreen& OpenBattle(PlayerSetups players, int battleRank);
    /// Counts the wiped-out stacks into the player's record.
    BattleResult ProcessResult(BattleStatistics stats, BattleSource source, RewardsSetupCollection rewards);
    RewardsSetupCollection CreateArenaBattleRewards(const BattleStatistics& stats);

    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
    Engine::Ref<IPlayerSetupFactory> m_PlayerSetupFactory;
    Engine::Ref<IOpponentGeneratorService> m_OpponentGeneratorService;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IDoreviConfiguration> m_Configuration;
    Engine::Ref<IDoreviChestSlotsService> m_SlotService;
    Engine::Ref<IRewardChestService> m_ChestRewardsService;
    Engine::Ref<IDoreviRewardService> m_DoreviRewardService;
    Engine::Ref<IMainUIService> m_MainUi;
    int m_LastBattleRank = 0; ///< Decides what is in a chest that bypasses the slots.
    /// While a battle's rewards are handed out: its gold and gems, which go with its cards, if it gives any, so that
    /// the popup of the cards shows all that the battle gave.
    std::optional<std::vector<Zelkra::CurrencyChange>> m_HeldCurrencies;
};

} // namespace Dorevi
