/*
 * Keeps one record of progress per campaign level and joins it with the level's definition on
 * request. `Initialize` prepares persistence and `OnStart` loads; a current, migrated or failed
 * load ends in `OnLoadSuccessful`, which adds records for defined levels that have none. Changes
 * go into `m_Progress`, which `OnSave` hands over. The definitions decide what `GetLevels` lists
 * and in which order.
 */
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/campaign/ICampaingProgress.h"
#include "profile/campaign/LevelDefinitions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void LevelProgress::Describe(Class<LevelProgress>& type) {
    type.Field("Id", &LevelProgress::Id)
        .Field("Unlocked", &LevelProgress::Unlocked)
        .Field("Completed", &LevelProgress::Completed);
}

// A win outranks the lock: `Completed` 1 with `Unlocked` false still reads as completed.
ItemProgressState LevelProgress::State() const {
    if (Completed > 0) {
        return ItemProgressState::Completed;
    }
    return Unlocked ? ItemProgressState::Unlocked : ItemProgressState::Locked;
}

struct ProgressState {
    static void Describe(Class<ProgressState>& type) { type.Field("Levels", &ProgressState::Levels); }

    std::vector<LevelProgress> Levels; ///< Also those that the campaign no longer has.
};

class CampaingProgress final : public MigrationMonoPersistentObject<ProgressState>,
                               public virtual ICampaingProgress,
                               public virtual IService,
                               public virtual IInitializableContext,
                               public virtual IStarteable {
public:
    static void Describe(Class<CampaingProgress>& type) {
        type.Required("LevelDefinitions", &CampaingProgress::m_LevelDefinitions);
    }

    void Initialize(IDoreviGameContext& context) override { InitializePersistence(context); }
    void OnStart() override { Load(); }

    // Earlier records stay, so a level whose id also occurs in the new campaign keeps its wins and
    // its unlocking.
    void SetCampaing(Ref<LevelDefinitions> campaing) override {
        m_LevelDefinitions = std::move(campaing);
        AddMissingLevels();
    }
    void UnlockLevel(int levelId) override {
        if (LevelProgress* level = FindIf(m_Progress.Levels, HasId{levelId})) {
            level->Unlocked = true;
            Save();
        }
    }
    // Only counts the win. The next level stays locked until `UnlockLevel` is called with its id.
    void CompleteLevel(int levelId) override {
        if (LevelProgress* level = FindIf(m_Progress.Levels, HasId{levelId})) {
            ++level->Completed;
            Save();
        }
    }
    // Goes the way of a load, so that the emptied state has its records again before it is saved.
    void ClearProgress() override {
        OnLoadSuccessful({});
        Save();
    }

    std::optional<LevelProgress> GetLevelProgress(int levelId) const override {
        const LevelProgress* level = FindIf(m_Progress.Levels, HasId{levelId});
        return level ? std::optional(*level) : std::nullopt;
    }
    // Needs both halves: a saved record whose level is no longer defined gives none.
    std::optional<Level> GetLevel(int levelId) const override {
        const auto progress = GetLevelProgress(levelId);
        const auto definition = m_LevelDefinitions->Get(levelId);
        return progress && definition ? std::optional(Level{levelId, *progress, definition}) : std::nullopt;
    }
    std::vector<Level> GetLevels() const override {
        std::vector<Level> levels;
        for (const auto& definition : m_LevelDefinitions->Levels) {
            // `value()` relies on `AddMissingLevels` having run for these definitions. Before a
            // load or `SetCampaing`, a defined level without a record would make it throw.
            levels.push_back(GetLevel(definition->LevelId).value());
        }
        return levels;
    }

private:
    // An id, not a place in the list: a new campaign without a level 1 starts with every level
    // locked.
    static constexpr int FirstLevel = 1;

    struct HasId {
        bool operator()(const LevelProgress& level) const { return level.Id == Id; }
        int Id;
    };

    void OnLoadSuccessful(ProgressState progress) override {
        m_Progress = std::move(progress);
        AddMissingLevels();
    }
    void OnMigratedLoaded(ProgressState progress) override { OnLoadSuccessful(std::move(progress)); }
    void OnLoadUnSuccessful() override { ClearProgress(); }
    std::optional<ProgressState> OnSave() override { return m_Progress; }

    // Leaves existing records alone, so it can run again at no cost to progress. With records for
    // 1 and 2 and definitions for 1 to 3, it appends only 3, locked.
    void AddMissingLevels() {
        for (const auto& definition : m_LevelDefinitions->Levels) {
            if (!GetLevelProgress(definition->LevelId)) {
                m_Progress.Levels.push_back({.Id = definition->LevelId, .Unlocked = definition->LevelId == FirstLevel});
            }
        }
    }

    Ref<LevelDefinitions> m_LevelDefinitions;
    ProgressState m_Progress;
};
ENGINE_CLASS(CampaingProgress, PersistentKeyComponent);

} // namespace Dorevi
