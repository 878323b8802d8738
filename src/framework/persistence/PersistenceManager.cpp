/*
 * Keeps one definition for each registered key and passes loads and saves on to it. An object has
 * to be registered before it is loaded or saved, since every operation on a single object starts
 * with a lookup by its key and throws if that fails. Operations on all objects walk a copy of the
 * list, one after another or as a group of tasks. The migrating manager adds a second way to
 * register, but shares the same map.
 */
#include "framework/persistence/PersistenceManager.h"

using namespace Engine;

namespace Zelkra {

// A manager without migration support takes the object as an ordinary one.
void RegisterMigrating(IPersistenceManager& manager, IMigratingRecordOwner& object) {
    if (auto* migrating = dynamic_cast<IPersitenceManagerWithMigration*>(&manager)) {
        migrating->RegisterWithMigration(object);
    } else {
        manager.Register(object);
    }
}

PersistenceManager::PersistenceManager(Ref<IPersistentService> service)
    : PersistenceManager(std::make_shared<DefaultPersistenceObjectDefinitionFactory>(std::move(service))) {}

PersistenceManager::PersistenceManager(std::shared_ptr<IPersistenObjectDefinitionFactory> factory)
    : m_Factory(std::move(factory)) {}

void PersistenceManager::Register(IPersistentRecordOwner& object) {
    Add(object, m_Factory->Create(object));
}

// With a key that is already taken, the first definition stays in place and the caller gets the
// exception.
void PersistenceManager::Add(const IPersistentObject& object, std::shared_ptr<IPersistentObjectDefinition> definition) {
    if (!m_Definitions.TryAdd(object.Key(), std::move(definition))) {
        throw ArgumentError(object.Key() + " is alreadyRegistered for object " + TypeName(typeid(object)));
    }
}

// Looks only at the key, not at the object's identity, so `Key()` must still give what it gave at
// registration. The reference stays valid while other objects register, because the map holds
// pointers and nothing here removes one.
IPersistentObjectDefinition& PersistenceManager::DefinitionOf(const IPersistentObject& object,
                                                              std::string_view purpose) const {
    if (const auto* definition = m_Definitions.Find(object.Key())) {
        return **definition;
    }
    throw ArgumentError(Format("{0} trying to {1} not correctly registered object {2}", object.Key(), purpose,
                               TypeName(typeid(object))));
}

bool PersistenceManager::IsLoaded(const IPersistentRecordOwner& object) const {
    return DefinitionOf(object, "load").IsLoaded();
}

void PersistenceManager::Load(IPersistentRecordOwner& object) {
    DefinitionOf(object, "load").Load();
}

void PersistenceManager::Save(IPersistentRecordOwner& object) {
    DefinitionOf(object, "save").Save();
}

Task<> PersistenceManager::LoadAsync(Ref<IPersistentRecordOwner> object) {
    co_await DefinitionOf(*object, "load").LoadAsync();
}

Task<> PersistenceManager::SaveAsync(Ref<IPersistentRecordOwner> object) {
    co_await DefinitionOf(*object, "save").SaveAsync();
}

std::vector<std::shared_ptr<IPersistentObjectDefinition>> PersistenceManager::Definitions() const {
    std::vector<std::shared_ptr<IPersistentObjectDefinition>> definitions;
    for (const auto& [key, definition] : m_Definitions) {
        definitions.push_back(definition);
    }
    return definitions;
}

// Definitions from the factories in `ObjectDefinitions.cpp` log a failed save, so the remaining
// objects still get their turn.
void PersistenceManager::SaveAll() {
    for (const auto& definition : Definitions()) {
        definition->Save();
    }
}

void PersistenceManager::LoadAll() {
    for (const auto& definition : Definitions()) {
        definition->Load();
    }
}

// The call through the member pointer is virtual, so migrating definitions run their own
// `LoadAsync`. The copied list ends with this function while tasks may still be running;
// `m_Definitions` keeps the definitions alive, so the manager must outlive the returned task.
Task<> PersistenceManager::StartAll(Task<> (IPersistentObjectDefinition::*operation)()) {
    std::vector<Task<>> tasks;
    for (const auto& definition : Definitions()) {
        tasks.push_back(std::invoke(operation, definition));
    }
    return WhenAll(std::move(tasks));
}

Task<> PersistenceManager::SaveAllAsync() {
    return StartAll(&IPersistentObjectDefinition::SaveAsync);
}

Task<> PersistenceManager::LoadAllAsync() {
    return StartAll(&IPersistentObjectDefinition::LoadAsync);
}

PersitenceManagerWithMigration::PersitenceManagerWithMigration(Ref<IPersistentService> service)
    : PersitenceManagerWithMigration(std::make_shared<MigrationObjectDefinitionFactory>(std::move(service))) {}

// Both pointers lead to the same factory, so plain and migrating definitions come from one place.
PersitenceManagerWithMigration::PersitenceManagerWithMigration(
    std::shared_ptr<IMigrationPersistenObjectDefinitionFactory> factory)
    : PersistenceManager(factory), m_MigrationFactory(factory) {}

void PersitenceManagerWithMigration::RegisterWithMigration(IMigratingRecordOwner& object) {
    Add(object, m_MigrationFactory->CreateWithMigration(object));
}

} // namespace Zelkra
