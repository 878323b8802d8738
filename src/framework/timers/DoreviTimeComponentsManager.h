/*
 * Gives the timers manager a second key to read from. Records from either key go through the same
 * loading path, so migrated timers also wait until their owners ask for them.
 */
#pragma once

#include "framework/timers/TimersManager.h"

namespace Dorevi {

/// The game's timers manager, which also reads the timers that an older version stored under another key.
class DoreviTimeComponentsManager final
    : public Zelkra::TimersManager,
      public virtual IInitializableContext,
      public virtual Zelkra::IMigrationPersistentDataObject<Zelkra::TimeComponentsCollection,
                                                            Zelkra::TimeComponentsCollection> {
public:
    DoreviTimeComponentsManager(Engine::Ref<Zelkra::ITimeService> timeService,
                                Engine::Ref<Zelkra::IPersistenceManager> persistenceManager, std::string persistenceKey,
                                std::string migrationKey = {})
        : TimersManager(std::move(timeService), std::move(persistenceManager), std::move(persistenceKey)),
          m_OldMigrationDataKey(std::move(migrationKey)) {}

    using TimersManager::Initialize;
    // The base is named because a plain call would choose this overload again and never end.
    void Initialize(IDoreviGameContext& context) override { TimersManager::Initialize(context); }

    std::string MigrationKey() const override { return m_OldMigrationDataKey; }
    // The base's `Initialize` calls this, so it is enough to override it to register with
    // migration.
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override {
        m_PersistenceManager = manager;
        RegisterMigrating(*manager, *this);
    }
    // Timers that already run keep their dates; migrated ones of the same id are passed over.
    void OnMigratedLoaded(Zelkra::TimeComponentsCollection data) override { OnLoadSuccessful(std::move(data)); }

private:
    std::string m_OldMigrationDataKey;
};

} // namespace Dorevi
