/*
 * Holds the one live battle record behind IBattleProgressService and connects it to persistence.
 * Initialize has to run before OnStart, whose Load fills m_Progress through one of the load
 * callbacks.
 */
#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/progress/IBattleProgressService.h"

namespace Dorevi {

class BattleProgress final : public MigrationMonoPersistentObject<BattleProgressState>,
                             public virtual IBattleProgressService,
                             public virtual Zelkra::IPrioritizedStarteable,
                             public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override { InitializePersistence(context); }
    int Priority() const override { return 1; }
    void OnStart() override { Load(); }

    BattleProgressState& Progress() override { return m_Progress; }
    int ArenaRank() const override { return m_Progress.ArenaProgres.ArenaRank; }
    void LogResult(bool win) override;
    void LogChest() override;
    void SetMigratedRank(int rank) override;

private:
    void OnLoadSuccessful(BattleProgressState loadedData) override;
    // Sets every counter back to 0 without raising OnProgressLoaded, so a listener that needs
    // first values must read Progress() itself.
    void OnLoadUnSuccessful() override { m_Progress = {}; }
    // Migrated data takes the same path as an ordinary load, so OnProgressLoaded is raised for it
    // too.
    void OnMigratedLoaded(BattleProgressState data) override { OnLoadSuccessful(data); }
    // Hands over the whole current record, including what callers changed through Progress().
    std::optional<BattleProgressState> OnSave() override { return m_Progress; }
    void SaveAndAnnounce();

    BattleProgressState m_Progress;
};

} // namespace Dorevi
