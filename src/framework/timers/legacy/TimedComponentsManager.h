#pragma once

#include "framework/persistence/PersistentBases.h"
#include "framework/timers/TimersManager.h"

namespace Zelkra {

/// The timers manager as a component. It ticks only as a registered service, takes timers at any time, and tells them
/// of no pause, resumption or cancellation.
class TimedComponentsManager final : public PersistentFactoryBase,
                                     public virtual ITimersManager,
                                     public virtual IPersistentDataObject<TimeComponentsCollection>,
                                     public virtual IInitializable<IGameContext>,
                                     public virtual IStarteable,
                                     public virtual IUpdateable {
public:
    static void Describe(Engine::Class<TimedComponentsManager>& type);
    /// The one in the scene, or else a new one; with its record loaded.
    static Engine::Ref<TimedComponentsManager> Instance();

    void Initialize(IGameContext& context) override;
    void OnStart() override { Load(); }
    void OnUpdate() override;
    void DeInitialize() override { GetSceneObject()->Destroy(); }

    std::vector<std::shared_ptr<ITimer>> GetRunningComponents() const { return m_Running.All(); }
    std::vector<TimeComponentData> GetSavedComponents() const;

    bool IsRunning(const ITimer& timer) const override;
    /// False also if that id runs already.
    bool LoadTimer(ITimer& timer) override;
    void AddNewTimer(ITimer& timer, Engine::TimeSpan interval) override;
    /// Pauses that very object, held or not.
    void PauseTimer(ITimer& timer) override;
    bool ResumeTimer(ITimer& timer) override { return m_Running.Resume(timer.UniqueId(), m_Time.Now()) != nullptr; }
    void CancelTimer(const ITimer& timer) override { m_Running.Cancel(timer.UniqueId()); }

    std::string Key() const override { return m_UniqueDataKey; }
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override;
    void Save() override;
    void Load() override;
    void OnLoadSuccessful(TimeComponentsCollection collection) override;
    void OnLoadUnSuccessful() override { m_Saved.Clear(); }
    std::optional<TimeComponentsCollection> OnSave() override;

private:
    void WhenCreated() override;
    Engine::Ref<IGameContext> GameContext() const override;
    void SetUp();

    static inline Engine::Global<Engine::Ref<TimedComponentsManager>> s_Instance;

    std::string m_UniqueDataKey = "00000000-0000-0000-0000-000000000000";

    Engine::Ref<IGameContext> m_Context;
    TimeService m_Time;
    RunningTimers m_Running;
    Engine::OrderedMap<int, TimeComponentData> m_Saved; ///< By the hash of their ids; kept until their timers end.
    bool m_SetUp = false;
};

} // namespace Zelkra
