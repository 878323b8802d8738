/*
 * Maps the keys of registered objects to the definitions that load and save them. A factory
 * decides which kind of definition a registration gets, and the derived manager widens that choice
 * to definitions that can migrate.
 */
#pragma once

#include "framework/persistence/IPersistenceManager.h"
#include "framework/persistence/ObjectDefinitions.h"

namespace Zelkra {

class PersistenceManager : public Engine::Object, public virtual IPersistenceManager {
public:
    // Builds a default factory over the service, so its definitions do not look at older keys.
    explicit PersistenceManager(Engine::Ref<IPersistentService> service);
    explicit PersistenceManager(std::shared_ptr<IPersistenObjectDefinitionFactory> factory);

    void Register(IPersistentRecordOwner& object) override;
    // Throws `ArgumentError` for an unregistered key instead of giving false.
    bool IsLoaded(const IPersistentRecordOwner& object) const override;
    void Load(IPersistentRecordOwner& object) override;
    void Save(IPersistentRecordOwner& object) override;
    Engine::Task<> LoadAsync(Engine::Ref<IPersistentRecordOwner> object) override;
    Engine::Task<> SaveAsync(Engine::Ref<IPersistentRecordOwner> object) override;

    void SaveAll() override;
    Engine::Task<> SaveAllAsync() override;
    void LoadAll() override;
    Engine::Task<> LoadAllAsync() override;

protected:
    // Shared by both ways of registering, so a key can be registered only once, whichever way is
    // used.
    void Add(const IPersistentObject& object, std::shared_ptr<IPersistentObjectDefinition> definition);

private:
    /// `purpose` is "load" or "save".
    IPersistentObjectDefinition& DefinitionOf(const IPersistentObject& object, std::string_view purpose) const;
    /// A copy, since an object may register another while it loads.
    std::vector<std::shared_ptr<IPersistentObjectDefinition>> Definitions() const;
    // `operation` is `SaveAsync` or `LoadAsync`; the task covers all definitions.
    Engine::Task<> StartAll(Engine::Task<> (IPersistentObjectDefinition::*operation)());

    std::shared_ptr<IPersistenObjectDefinitionFactory> m_Factory;
    // Keyed by what `Key()` returned at registration.
    Engine::OrderedMap<std::string, std::shared_ptr<IPersistentObjectDefinition>> m_Definitions;
};

/// The manager that the game uses.
class PersitenceManagerWithMigration final : public PersistenceManager, public virtual IPersitenceManagerWithMigration {
public:
    explicit PersitenceManagerWithMigration(Engine::Ref<IPersistentService> service);
    explicit PersitenceManagerWithMigration(std::shared_ptr<IMigrationPersistenObjectDefinitionFactory> factory);

    void RegisterWithMigration(IMigratingRecordOwner& object) override;

private:
    // The base's factory again, under the type that offers `CreateWithMigration`.
    Engine::Ref<IMigrationPersistenObjectDefinitionFactory> m_MigrationFactory;
};

} // namespace Zelkra
