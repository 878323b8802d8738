/*
 * Describes the campaign's fixed fights, finds them by id and builds their opponents. The engine
 * fills the private `m_LevelStacks` under the name `LevelArmy`; `WhenLoaded` then wraps those
 * stacks in the public army that `Oponent` uses. `Oponent` therefore has to wait until the asset
 * is loaded.
 */
#include "profile/campaign/LevelDefinitions.h"

using namespace Engine;

namespace Dorevi {

void ScriptableLevelDefinition::Describe(Class<ScriptableLevelDefinition>& type) {
    type.Required("LevelId", &ScriptableLevelDefinition::LevelId)
        .Field("ArenaRank", &ScriptableLevelDefinition::ArenaRank)
        .Field("Teaches", &ScriptableLevelDefinition::Teaches)
        .Field("InitLocalPosition", &ScriptableLevelDefinition::InitLocalPosition)
        .Required("LevelOponent", &ScriptableLevelDefinition::LevelOponent)
        .Field("LevelArmy", &ScriptableLevelDefinition::m_LevelStacks)
        .Field("FirstWinRewards", &ScriptableLevelDefinition::FirstWinRewards)
        .Field("WinRewards", &ScriptableLevelDefinition::WinRewards);
}
ENGINE_CLASS(ScriptableLevelDefinition, Asset);

// The card is cloned so that the new hero does not hold the asset's own. The level is set
// separately because it is read from the hero, not from the card.
std::shared_ptr<PlayerHero> ScriptableLevelDefinition::Oponent() const {
    const auto opponent = std::make_shared<PlayerHero>();
    opponent->SetHero(LevelOponent->Hero()->Clone());
    opponent->SetLevel(LevelOponent->Level());
    opponent->SetUnits(LevelArmy);
    return opponent;
}

void LevelDefinitions::Describe(Class<LevelDefinitions>& type) {
    type.Field("Levels", &LevelDefinitions::Levels);
}
ENGINE_CLASS(LevelDefinitions, Asset);

// If two levels share an id, the earlier one in the list is found.
Ref<ScriptableLevelDefinition> LevelDefinitions::Get(int levelId) const {
    const auto* found = FindIf(Levels, [&](const auto& level) { return level->LevelId == levelId; });
    return found ? *found : nullptr;
}

} // namespace Dorevi
