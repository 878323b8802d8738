#pragma once

#include "framework/core/Services.h"
#include "framework/persistence/PersistentObject.h"

namespace Zelkra {

/// Knows every persistent object by its key, and loads and saves them. It never decides when.
///
/// A key that is taken, or one that was never registered, throws `ArgumentError`. A record that cannot be read or
/// written is logged, and never throws.
class IPersistenceManager : public virtual IService {
public:
    virtual void Register(IPersistentRecordOwner& object) = 0;
    /// Whether a load has found the object's key stored.
    virtual bool IsLoaded(const IPersistentRecordOwner& object) const = 0;
    virtual void Load(IPersistentRecordOwner& object) = 0;
    virtual void Save(IPersistentRecordOwner& object) = 0;
    virtual Engine::Task<> LoadAsync(Engine::Ref<IPersistentRecordOwner> object) = 0;
    virtual Engine::Task<> SaveAsync(Engine::Ref<IPersistentRecordOwner> object) = 0;

    // In the order of registration.
    virtual void SaveAll() = 0;
    virtual Engine::Task<> SaveAllAsync() = 0;
    virtual void LoadAll() = 0;
    virtual Engine::Task<> LoadAllAsync() = 0;
};

class IPersitenceManagerWithMigration : public virtual IPersistenceManager {
public:
    /// As `Register`, but a load that misses the object's key tries its older one.
    virtual void RegisterWithMigration(IMigratingRecordOwner& object) = 0;
};

/// Registers the object with its older key where the manager can migrate, and plainly where it cannot.
void RegisterMigrating(IPersistenceManager& manager, IMigratingRecordOwner& object);

} // namespace Zelkra
