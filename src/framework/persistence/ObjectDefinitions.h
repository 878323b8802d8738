#pragma once

#include "framework/persistence/IPersistentService.h"

namespace Zelkra {

/// Loads and saves one object.
class IPersistentObjectDefinition {
public:
    virtual ~IPersistentObjectDefinition() = default;

    /// Whether a load has found the key stored.
    virtual bool IsLoaded() const = 0;
    /// Whether the object has taken a stored record without an error.
    virtual bool IsSuccessfullyLoaded() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual Engine::Task<> SaveAsync() = 0;
    virtual Engine::Task<> LoadAsync() = 0;
};

/// Every load ends in one of two ways: `OnLoadSuccessful` has returned, or `OnLoadUnSuccessful` was called last.
/// Once the object is gone, its stored record stays as it is.
class PersistentObjectDefinition : public Engine::Object, public virtual IPersistentObjectDefinition {
public:
    PersistentObjectDefinition(Engine::Ref<IPersistentService> service, Engine::Ref<IPersistentRecordOwner> object);

    bool IsLoaded() const override { return m_Loaded; }
    bool IsSuccessfullyLoaded() const override { return m_SuccessfullyLoaded; }
    void Save() override;
    void Load() override;
    Engine::Task<> SaveAsync() override;
    Engine::Task<> LoadAsync() override;

protected:
    Engine::Ref<IPersistentService> m_Service;

private:
    /// Tells whether the object's key is stored; if not, the object gets its defaults.
    bool BeginLoad();
    /// Tells whether the text held a record, readable or not.
    bool FinishLoad(const std::function<std::string()>& read);
    std::optional<std::string> TextToSave();
    void ReportSaveError(const std::exception& error) const;

    Engine::Ref<IPersistentRecordOwner> m_Object;
    bool m_Loaded = false;
    bool m_SuccessfullyLoaded = false;
};

/// Where only the object's older key is stored, fills the object from there and moves the record to the current key.
class MigrationPersistentObjectDefinition final : public PersistentObjectDefinition {
public:
    MigrationPersistentObjectDefinition(Engine::Ref<IPersistentService> service,
                                        Engine::Ref<IMigratingRecordOwner> object);

    void Load() override;
    Engine::Task<> LoadAsync() override;

private:
    bool MustMigrate() const;
    void TryToLoadOldDataKey(const std::string& olderText);

    Engine::Ref<IMigratingRecordOwner> m_Migrating;
};

/// Fills the object from the text of an older key, has it save itself, and deletes that key once the current one is
/// stored. The text goes to `takePlain`; failing that, it is deciphered and taken as a current record.
/// Tells whether either worked.
bool MoveOlderRecord(IPersistentService& service, IPersistentRecordOwner& object, const std::string& olderKey,
                     const std::string& olderText, const std::function<bool()>& takePlain);

class IPersistenObjectDefinitionFactory : public virtual IService {
public:
    virtual std::shared_ptr<IPersistentObjectDefinition> Create(IPersistentRecordOwner& object) = 0;
};

class IMigrationPersistenObjectDefinitionFactory : public virtual IPersistenObjectDefinitionFactory {
public:
    virtual std::shared_ptr<IPersistentObjectDefinition> CreateWithMigration(IMigratingRecordOwner& object) = 0;
};

class DefaultPersistenceObjectDefinitionFactory : public Engine::Object,
                                                  public virtual IPersistenObjectDefinitionFactory {
public:
    explicit DefaultPersistenceObjectDefinitionFactory(Engine::Ref<IPersistentService> service)
        : m_Service(std::move(service)) {}

    std::shared_ptr<IPersistentObjectDefinition> Create(IPersistentRecordOwner& object) override;

protected:
    Engine::Ref<IPersistentService> m_Service;
};

class MigrationObjectDefinitionFactory final : public DefaultPersistenceObjectDefinitionFactory,
                                               public virtual IMigrationPersistenObjectDefinitionFactory {
public:
    using DefaultPersistenceObjectDefinitionFactory::DefaultPersistenceObjectDefinitionFactory;

    std::shared_ptr<IPersistentObjectDefinition> CreateWithMigration(IMigratingRecordOwner& object) override;
};

} // namespace Zelkra
