/*
 * Offers the local store as a persistence service, and adds a layer that converts values on their
 * way in and out. A mapper turns the caller's type into the stored type before a save and back
 * after a load. The mapping layer stores nothing itself: it calls the service interface, which the
 * final class joins to the local store.
 */
#pragma once

#include "framework/persistence/IPersistentService.h"

namespace Zelkra {

/// Storage straight in the device's local store, with no mirror. The asynchronous operations run on a worker.
class LocalPrefsPersistenceService : public Engine::Object, public virtual IPersistentService {
public:
    using IPersistentService::GetData;
    using IPersistentService::GetDataAsync;
    using IPersistentService::SaveData;
    using IPersistentService::SaveDataAsync;

    // These overrides would hide the interface's other overloads of the same names, hence the
    // using declarations above.
    std::string GetData(const std::string& key) const override;
    void SaveData(const std::string& key, const std::string& value,
                  PersistentDataDestination destination = PersistentDataDestination::Online) override;
    void Delete(const std::string& key) override;
    bool HasKey(const std::string& key) const override;

    Engine::Task<std::string> GetDataAsync(std::string key) const override;
    Engine::Task<> SaveDataAsync(std::string key, std::string value,
                                 PersistentDataDestination destination = PersistentDataDestination::Online) override;
    Engine::Task<> DeleteAsync(std::string key) override;
};

/// Converts between the value that a caller holds and the one that is stored.
template <class TFrom, class TTo>
class IPersistenceMapper {
public:
    virtual ~IPersistenceMapper() = default;

    // The two directions differ by parameter type alone, so `TFrom` and `TTo` must be different
    // types.
    virtual TTo Map(const TFrom& from) const = 0;
    virtual TFrom Map(const TTo& to) const = 0;
};

class IPersistenServiceWithMapping : public virtual IPersistentService {
public:
    template <class TFrom, class TTo>
    void SaveDataWithMapper(const std::string& key, const TFrom& data, const IPersistenceMapper<TFrom, TTo>& mapper) {
        // The destination follows from the stored type, not from the caller's.
        SaveData(key, StoredText::Write(mapper.Map(data)), DestinationOf<TTo>());
    }
    /// None if no record is stored.
    template <class TFrom, class TTo>
    std::optional<TFrom> GetWithMapper(const std::string& key, const IPersistenceMapper<TFrom, TTo>& mapper) const {
        const std::optional<TTo> stored = GetData<TTo>(key);
        return stored ? std::optional(mapper.Map(*stored)) : std::nullopt;
    }
};

// Both bases inherit the service interface virtually and so share one copy of it. That is how the
// mapping layer's calls reach the local store's overrides.
class LocalPrefsPersistentServiceWithMapping final : public LocalPrefsPersistenceService,
                                                     public virtual IPersistenServiceWithMapping {};

} // namespace Zelkra
