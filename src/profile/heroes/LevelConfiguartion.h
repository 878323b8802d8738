#pragma once

#include "engine/Engine.h"
#include "framework/currencies/GameCurrency.h"

namespace Dorevi {

struct LevelXPDefintion {
    static void Describe(Engine::Class<LevelXPDefintion>& type);
    /// Content may write the `LevelCap` alone.
    void ReadShorthand(const Engine::Value& data) { LevelCap = data.AsFloat(); }

    float LevelCap = 0; ///< The experience from the level before to this one.
    Zelkra::GameCurrencyRewards Rewards;
};

/// Turns a hero's experience into levels. Levels past the table repeat its last row.
class LevelConfiguartion final : public Engine::Asset {
public:
    static void Describe(Engine::Class<LevelConfiguartion>& type);

    /// From the level before to this one.
    float GetLevelTresholdExperince(int level) const;
    /// The total at which the level begins: the thresholds of levels 2 to this one.
    float GetRecursiveExperience(int level) const;
    float GetLevelExperience(int level) const { return GetRecursiveExperience(level); }
    /// The total at which it ends.
    float GetNextLevelExperience(int level) const { return GetRecursiveExperience(level + 1); }
    /// Both, as the ends of the level's bar.
    Engine::Vector2 GetLevelXPRange(int level) const {
        return {GetRecursiveExperience(level), GetRecursiveExperience(level + 1)};
    }
    Zelkra::GameCurrencyRewards GetLevelReward(int level) const;
    float GetScoreExperience(int score) const;

    std::vector<LevelXPDefintion> Levels; ///< From level 1, whose `LevelCap` is not used.

private:
    const LevelXPDefintion& RowOf(int level) const;
};

} // namespace Dorevi
