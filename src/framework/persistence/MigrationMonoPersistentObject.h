#pragma once

#include "framework/persistence/IPersistenceManager.h"

namespace Dorevi {

/// The part of `MigrationMonoPersistentObject` that does not depend on the record.
class PersistentKeyComponent : public Engine::Component, public virtual Zelkra::IMigratingRecordOwner {
public:
    static void Describe(Engine::Class<PersistentKeyComponent>& type);

    std::string Key() const override { return m_PersistentDataKey; }
    std::string MigrationKey() const override { return m_OldMigrationPersistentDataKey; }
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    void Save() override { m_PersistenceManager->Save(*this); }
    void Load() override { m_PersistenceManager->Load(*this); }

protected:
    /// Registers with the context's manager. The subclass calls it from its own `Initialize`.
    void InitializePersistence(Zelkra::IGameContext& context);

private:
    std::string m_PersistentDataKey;
    std::string m_OldMigrationPersistentDataKey;
    Engine::Ref<Zelkra::IPersistenceManager> m_PersistenceManager;
};

/// The base of the game's services that keep one record, under the keys that content gives them.
///
///     class TollLedger final : public MigrationMonoPersistentObject<Tolls>, public virtual IInitializableContext
///     {...}; ENGINE_CLASS(TollLedger, PersistentKeyComponent);
template <class T>
class MigrationMonoPersistentObject : public PersistentKeyComponent,
                                      public virtual Zelkra::IMigrationPersistentDataObject<T, T> {};

/// The base of a persistent object that is no component and has no older key.
template <class T>
class MonoPersistentObject : public Engine::Object, public virtual Zelkra::IPersistentDataObject<T> {
public:
    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override {
        m_Manager = manager;
        m_Manager->Register(*this);
    }
    void Save() override { m_Manager->Save(*this); }
    void Load() override { m_Manager->Load(*this); }

private:
    Engine::Ref<Zelkra::IPersistenceManager> m_Manager;
};

} // namespace Dorevi
