#pragma once

#include "framework/core/time/TimeService.h"
#include "framework/persistence/IPersistenceManager.h"
#include "framework/timers/Timers.h"

namespace Zelkra {

struct TimeComponentData {
    static void Describe(Engine::Class<TimeComponentData>& type);

    std::string Id;
    int UniqueId = 0;
    SerializableDateTime ExpireIn;
    SerializableDateTime LastRefreshed;
    SerializableDateTime StartedTime;
    SerializableDateTime PausedTime;
    bool Paused = false;
};

struct TimeComponentsCollection {
    static void Describe(Engine::Class<TimeComponentsCollection>& type);

    std::vector<TimeComponentData> TimeComponents;
};

/// Ticks ten times in a second of game time. Within a tick all timers are updated, then those that ran out expire, and
/// then those that were cancelled go. A callback that throws is logged, and holds up no other timer.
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

    bool IsRunning(const ITimer& timer) const override { return m_Running.Contains(timer.UniqueId()); }
    bool LoadTimer(ITimer& timer) override;
    void AddNewTimer(ITimer& timer, Engine::TimeSpan interval) override;
    void PauseTimer(ITimer& timer) override;
    bool ResumeTimer(ITimer& timer) override;
    void CancelTimer(const ITimer& timer) override;

    std::string Key() const override { return m_Key; }
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override;
    void Save() override;
    void Load() override;
    void OnLoadSuccessful(TimeComponentsCollection collection) override;
    void OnLoadUnSuccessful() override { m_Initialised = true; }
    std::optional<TimeComponentsCollection> OnSave() override;

protected:
    Engine::Ref<IPersistenceManager> m_PersistenceManager;

private:
    /// The share keeps the timer alive through a callback that replaces it.
    std::shared_ptr<ITimer> FindRunning(int id) const;
    void UpdateRunning();
    void ExpireFinished();
    void RemoveCanceled();

    std::string m_Key;
    Engine::Ref<ITimeService> m_TimeService;
    Engine::OrderedMap<int, std::shared_ptr<ITimer>> m_Running;
    Engine::OrderedMap<int, TimeComponentData> m_Pending; ///< Stored timers that no owner has asked for yet.
    std::deque<int> m_Expired;
    std::deque<int> m_Canceled;
    float m_NextTick; ///< In seconds of game time.
    bool m_Initialised = false;
};

} // namespace Zelkra
