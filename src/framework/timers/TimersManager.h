/*
 * Defines the stored form of a timer and the manager that keeps it. `Initialize` finds the
 * services and registers, `OnStart` loads, `OnUpdate` ticks once the load has ended, and
 * `DeInitialize` saves. Starting, pausing, resuming or cancelling changes only what is in memory,
 * until the next save.
 */
#pragma once

#include "framework/persistence/IPersistenceManager.h"
#include "framework/timers/RunningTimers.h"

namespace Zelkra {

// Entries are matched to timers by `UniqueId`; `Id` is stored along with it but not compared.
struct TimeComponentData {
    static void Describe(Engine::Class<TimeComponentData>& type);

    std::string Id;
    int UniqueId = 0;
    // A moment, not a length, so the time that the game is closed counts.
    SerializableDateTime ExpireIn;
    SerializableDateTime LastRefreshed;
    SerializableDateTime StartedTime;
    // When the pause began, not how long it lasted.
    SerializableDateTime PausedTime;
    bool Paused = false;
};

TimeComponentData ToData(const ITimer& timer);
/// Gives the timer its stored dates and pause.
void InitComponentFromData(ITimer& timer, const TimeComponentData& data);

struct TimeComponentsCollection {
    static void Describe(Engine::Class<TimeComponentsCollection>& type);

    std::vector<TimeComponentData> TimeComponents;
};

/// Ticks from the moment at which its record has been read.
class TimersManager : public Engine::Object,
                      public virtual ITimersManager,
                      public virtual IPersistentDataObject<TimeComponentsCollection>,
                      public virtual IInitializable<IGameContext>,
                      public virtual IStarteable,
                      public virtual IUpdateable {
public:
    /// Services that are left empty are looked up in `Initialize`.
    TimersManager(Engine::Ref<ITimeService> timeService, Engine::Ref<IPersistenceManager> persistenceManager,
                  std::string persistenceKey);

    void Initialize(IGameContext& context) override;
    void OnStart() override { Load(); }
    void OnUpdate() override;
    void DeInitialize() override { Save(); }

    // False for a stored timer that no owner has loaded yet.
    bool IsRunning(const ITimer& timer) const override { return m_Running.Find(timer.UniqueId()) != nullptr; }
    bool LoadTimer(ITimer& timer) override;
    void AddNewTimer(ITimer& timer, Engine::TimeSpan interval) override;
    void PauseTimer(ITimer& timer) override;
    bool ResumeTimer(ITimer& timer) override;
    void CancelTimer(const ITimer& timer) override { m_Running.Cancel(timer.UniqueId()); }

    std::string Key() const override { return m_Key; }
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override;
    void Save() override;
    void Load() override;
    void OnLoadSuccessful(TimeComponentsCollection collection) override;
    // A load that gives nothing opens the manager too, or `LoadTimer` and `AddNewTimer` would go
    // on throwing.
    void OnLoadUnSuccessful() override { m_Initialised = true; }
    std::optional<TimeComponentsCollection> OnSave() override;

protected:
    Engine::Ref<IPersistenceManager> m_PersistenceManager;

private:
    std::string m_Key;
    Engine::Ref<ITimeService> m_TimeService;
    // Between calls an id is either in here or in `m_Pending`, not in both, so that a save lists
    // it once.
    RunningTimers m_Running;
    Engine::OrderedMap<int, TimeComponentData> m_Pending; ///< Stored timers that no owner has asked for yet.
    bool m_Initialised = false;
};

} // namespace Zelkra
