/*
 * Reads experience steps and rewards from a table that starts at level 1, and adds the steps up
 * into totals. The table needs at least one row, for RowOf limits the level only at the top.
 */
#include "profile/heroes/LevelConfiguartion.h"

using namespace Engine;

namespace Dorevi {

void LevelXPDefintion::Describe(Class<LevelXPDefintion>& type) {
    type.Field("LevelCap", &LevelXPDefintion::LevelCap).Field("Rewards", &LevelXPDefintion::Rewards);
}

void LevelConfiguartion::Describe(Class<LevelConfiguartion>& type) {
    type.Required("Levels", &LevelConfiguartion::Levels);
}
ENGINE_CLASS(LevelConfiguartion, Asset);

float LevelConfiguartion::GetLevelTresholdExperince(int level) const {
    return level < 2 ? 0 : RowOf(level).LevelCap;
}

float LevelConfiguartion::GetRecursiveExperience(int level) const {
    float total = 0;
    // With steps of 100 and 150 for levels 2 and 3, level 3 begins at 250 and level 1 at 0.
    for (int reached = 2; reached <= level; ++reached) {
        total += GetLevelTresholdExperince(reached);
    }
    return total;
}

Zelkra::GameCurrencyRewards LevelConfiguartion::GetLevelReward(int level) const {
    return level < 1 ? Zelkra::GameCurrencyRewards() : RowOf(level).Rewards;
}

float LevelConfiguartion::GetScoreExperience(int score) const {
    return static_cast<float>(RoundToInt(score / 100.0));
}

const LevelXPDefintion& LevelConfiguartion::RowOf(int level) const {
    // With 10 rows, level 12 reads index 9. Both callers keep out levels below 1, which have no
    // row.
    return Levels.at(std::min(level, CountOf(Levels)) - 1);
}

} // namespace Dorevi
