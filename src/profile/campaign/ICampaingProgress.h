#pragma once

#include "framework/assets/IdTables.h"

namespace Dorevi {

class LevelDefinitions;
class ScriptableLevelDefinition;

struct LevelProgress {
    static void Describe(Engine::Class<LevelProgress>& type);

    Zelkra::ItemProgressState State() const;

    int Id = 0;
    bool Unlocked = false;
    int Completed = 0; ///< Times won.
};

/// One level as the screens show it.
struct Level {
    int LevelId = 0;
    LevelProgress Progress;
    Engine::Ref<ScriptableLevelDefinition> Definition;
};

/// How far the player has come in the campaign. Unknown ids change nothing, and read as locked and never won.
class ICampaingProgress {
public:
    virtual ~ICampaingProgress() = default;

    virtual void SetCampaing(Engine::Ref<LevelDefinitions> campaing) = 0;
    /// These three save at once.
    virtual void UnlockLevel(int levelId) = 0;
    virtual void CompleteLevel(int levelId) = 0;
    virtual void ClearProgress() = 0;

    virtual std::optional<LevelProgress> GetLevelProgress(int levelId) const = 0;
    bool IsLevelUnlocked(int levelId) const { return GetLevelProgress(levelId).value_or(LevelProgress{}).Unlocked; }
    int LevelCompletedTimes(int levelId) const { return GetLevelProgress(levelId).value_or(LevelProgress{}).Completed; }
    virtual std::optional<Level> GetLevel(int levelId) const = 0;
    /// In the order of the definitions.
    virtual std::vector<Level> GetLevels() const = 0;
};

} // namespace Dorevi
