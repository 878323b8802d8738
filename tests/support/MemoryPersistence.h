#pragma once

#include "framework/persistence/PersistenceManager.h"
#include "framework/timers/DoreviTimeComponentsManager.h"
#include "support/TestContext.h"

namespace Testing {

/// Storage in a map that a test can fill and inspect. Hand the same one to a new context to stand for a restart.
class MemoryStorage final : public Engine::Object, public virtual Zelkra::IPersistentService {
public:
    using IPersistentService::GetData;
    using IPersistentService::SaveData;

    std::string GetData(const std::string& key) const override { return HasKey(key) ? Texts.at(key) : ""; }
    void SaveData(const std::string& key, const std::string& value, Zelkra::PersistentDataDestination) override {
        if (!DropsWrites) {
            Texts[key] = value;
        }
    }
    void Delete(const std::string& key) override { Texts.erase(key); }
    bool HasKey(const std::string& key) const override { return Texts.contains(key); }

    std::map<std::string, std::string> Texts;
    bool DropsWrites = false;
};

/// Registers the storage and the game's kind of persistence manager over it.
inline Engine::Ref<Zelkra::IPersistenceManager>
AddPersistence(TestContext& context, std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>()) {
    context.Manager.Register(storage);
    return context.Add<Zelkra::PersitenceManagerWithMigration>(Engine::Ref<Zelkra::IPersistentService>(storage));
}

/// Registers the time service and the timers manager, which ticks in `context.Manager.OnUpdate()` and stores under
/// "Timers". The context needs a persistence manager.
inline Engine::Ref<Zelkra::ITimersManager> AddTimers(TestContext& context) {
    return context.Add<Dorevi::DoreviTimeComponentsManager>(context.Add<Zelkra::TimeService>(), nullptr, "Timers");
}

} // namespace Testing
