/*
 * Works out what a battle pays in hero experience and trophies. An arena fight yields both: the
 * player's rank selects a row of rates for the trophies, and the opponent's losses set the
 * experience. The calculations keep no state, so the outcome follows from the battle's result, the
 * current rank and the configured assets.
 */
#include "economy/rewards/BattleRewardConfig.h"

#include "battle/turns/CombatEvents.h"
#include "battle/units/IUnitTemplate.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/cards/UnitStats.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void BattleRewardConfig::Describe(Class<BattleRewardConfig>& type) {
    type.Field("Experience", &BattleRewardConfig::Experience)
        .Required("HeroExperience", &BattleRewardConfig::HeroExperience)
        .Required("Score", &BattleRewardConfig::Score)
        .Required("ArenaProgressConfig", &BattleRewardConfig::ArenaProgressConfig);
}
ENGINE_CLASS(BattleRewardConfig, Asset);

// Player one is the one who is paid, and player two counts as the opponent.
GameCurrencyRewards BattleRewardConfig::GetRewards(const CombatEndedEvent& result,
                                                   const IBattleProgressService& progress) const {
    // The rank is read at the time of the call, so progress that changed beforehand can select
    // another row.
    const RankProgressDefinition& rank = ArenaProgressConfig->GetRange(progress.ArenaRank());
    return {
        {GetBattleXP(result.PlayerOneResult, result.PlayerTwoResult), {Score, GetScore(result.PlayerOneResult, rank)}}};
}

// A victory and a defeat with the same enemy losses pay the same.
CurrencyChange BattleRewardConfig::GetBattleXP(const PlayerResult&, const PlayerResult& oponentResult) const {
    return {HeroExperience, GetHeroXp(oponentResult)};
}

int BattleRewardConfig::GetHeroXp(const PlayerResult& oponentResult) {
    // The sum is rounded once at the end and not for each stack. Losing 3 creatures of 12 health
    // and 2 of 20 gives 36 + 40 = 76.
    double health = 0;
    for (const auto& losses : oponentResult.UnitState) {
        health += losses->UnitTemplate()->CurrentStats().Health * static_cast<float>(losses->Count());
    }
    return RoundToInt(static_cast<float>(health));
}

int BattleRewardConfig::GetScore(const PlayerResult& playerResult, const RankProgressDefinition& rank) {
    // LoseRate is kept as a positive number and negated here: a rate of 20 takes 20 trophies.
    return playerResult.Win ? rank.WinRate : -rank.LoseRate;
}

} // namespace Dorevi
