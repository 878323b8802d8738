#pragma once

#include "battle/turns/ICombatStateMachine.h"
#include "engine/Engine.h"
#include "framework/core/Services.h"
#include "profile/army/BattleSetup.h"
#include "profile/progress/BattleResult.h"

namespace Dorevi {

/// Runs one fight, from its setup to its rewards.
class IBattleService : public virtual Zelkra::IService {
public:
    /// A whole arena fight against a generated opponent. Ends when its result has been closed.
    virtual Engine::Task<> StartFight(int battleRank, BattleSource source) = 0;
    /// A fight between given sides. Nothing is granted or shown afterwards: the caller may add rewards first.
    virtual Engine::Task<BattleResult> StartFight(int battleRank, PlayerSetups players, BattleSource source) = 0;
    /// Grants the result's rewards before it returns.
    virtual Engine::Task<> ProcessBattleRewards(BattleResult result) = 0;
    /// Ends when the popup has been closed, which leads to `backScreen`.
    virtual Engine::Task<> ShowResult(BattleResult result, Engine::ClassRef backScreen) = 0;
    /// Shows the player that army and asks whether to fight it. Gives both sides, or none if the player declined.
    virtual Engine::Task<std::optional<PlayerSetups>> PrepareFight(BattleSetup setup, HeroSetup heroSetup) = 0;
};

} // namespace Dorevi
