#pragma once

#include "framework/currencies/CurrencyChange.h"

namespace Dorevi {

class ArenaRankConfiguration;
class IBattleProgressService;
struct CombatEndedEvent;
struct PlayerResult;
struct RankProgressDefinition;

/// What a battle pays besides its chest.
class BattleRewardConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Class<BattleRewardConfig>& type);

    /// For an arena fight: hero experience, and then trophies.
    Zelkra::GameCurrencyRewards GetRewards(const CombatEndedEvent& result,
                                           const IBattleProgressService& progress) const;
    /// For any other fight.
    Zelkra::CurrencyChange GetBattleXP(const PlayerResult& playerResult, const PlayerResult& oponentResult) const;

    /// The health of all creatures that the opponent lost.
    static int GetHeroXp(const PlayerResult& oponentResult);
    /// Negative for a defeat.
    static int GetScore(const PlayerResult& playerResult, const RankProgressDefinition& rank);

    Engine::Ref<Zelkra::GameCurrency> Experience; ///< Of the account, which battles do not pay.
    Engine::Ref<Zelkra::GameCurrency> HeroExperience;
    Engine::Ref<Zelkra::GameCurrency> Score;
    Engine::Ref<ArenaRankConfiguration> ArenaProgressConfig;
};

} // namespace Dorevi
