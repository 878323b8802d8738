/*
 * Keeps the timers of a game running and their records across saves. `m_Running` holds the live
 * timers, `m_Saved` the records last loaded, keyed by timer id. `LoadTimer` fills a timer from its
 * record and hands it to `m_Running`, where `OnUpdate` ticks it; the record stays until that timer
 * ends. `OnSave` merges both sides into one collection. `SetUp` has to run before timers are
 * loaded, and `Instance` sees to that.
 */
#include "framework/timers/legacy/TimedComponentsManager.h"

#include "framework/core/text/StringHelper.h"

using namespace Engine;

namespace Zelkra {

void TimedComponentsManager::Describe(Class<TimedComponentsManager>& type) {
    type.Field("UniqueDataKey", &TimedComponentsManager::m_UniqueDataKey);
}
ENGINE_CLASS(TimedComponentsManager, PersistentFactoryBase);

Ref<TimedComponentsManager> TimedComponentsManager::Instance() {
    if (!*s_Instance) {
        const Ref<SceneObject> object = SceneObject::Create("TimedComponentsManager");
        Scenes::KeepAcrossLoads(*object);
        // `AddComponent` has to bring about `WhenCreated`, for that is what fills `s_Instance`,
        // which is read right below.
        object->AddComponent<TimedComponentsManager>();
    }
    if (!(*s_Instance)->m_SetUp) {
        (*s_Instance)->SetUp();
    }
    return *s_Instance;
}

void TimedComponentsManager::WhenCreated() {
    // The first one made stays the instance; a later one does not take its place.
    if (!*s_Instance) {
        *s_Instance = this;
    }
}

Ref<IGameContext> TimedComponentsManager::GameContext() const {
    return m_Context ? m_Context : PersistentFactoryBase::GameContext();
}

void TimedComponentsManager::Initialize(IGameContext& context) {
    m_Context = context;
    SetUp();
}

void TimedComponentsManager::SetUp() {
    // Set before the work starts, so that a call of `Instance` during the load does not enter here
    // again.
    m_SetUp = true;
    const auto manager = GameContext() ? GameContext()->ServiceLocator().Get<IPersistenceManager>() : nullptr;
    // `Initialize` runs this again even if `Instance` has done so already; the check keeps it from
    // registering twice.
    if (manager && !HasManager()) {
        RegisterToManager(manager);
    }
    Load();
}

void TimedComponentsManager::OnUpdate() {
    const auto forget = [this](const ITimer& timer) { m_Saved.Remove(timer.UniqueId()); };
    m_Running.Tick(m_Time, forget, forget);
}

std::vector<TimeComponentData> TimedComponentsManager::GetSavedComponents() const {
    std::vector<TimeComponentData> records;
    for (const auto& [id, record] : m_Saved) {
        records.push_back(record);
    }
    return records;
}

bool TimedComponentsManager::IsRunning(const ITimer& timer) const {
    return m_Running.Find(timer.UniqueId()) && !m_Running.IsExpiring(timer.UniqueId());
}

bool TimedComponentsManager::LoadTimer(ITimer& timer) {
    const TimeComponentData* record = m_Saved.Find(timer.UniqueId());
    if (!record || m_Running.Find(timer.UniqueId())) {
        return false;
    }
    InitComponentFromData(timer, *record);
    RunningTimers::RestartIfAhead(timer, m_Time.Now());
    m_Running.Hold(timer);
    return true;
}

void TimedComponentsManager::AddNewTimer(ITimer& timer, TimeSpan interval) {
    m_Running.Start(timer, m_Time.Now(), interval);
    // A record left from an earlier run would make `OnSave` write the new timer under the old
    // `UniqueId`.
    m_Saved.Remove(timer.UniqueId());
}

void TimedComponentsManager::PauseTimer(ITimer& timer) {
    timer.SetPaused(true);
    timer.SetPauseTime(m_Time.Now());
}

void TimedComponentsManager::RegisterToManager(Ref<IPersistenceManager> manager) {
    PersistentFactoryBase::RegisterToManager(manager);
    manager->Register(*this);
}

void TimedComponentsManager::Save() {
    if (HasManager()) {
        m_PersistenceManager->Save(*this);
    }
    PersistentFactory().Create(*this)->Save();
}

void TimedComponentsManager::Load() {
    if (HasManager() && !m_PersistenceManager->IsLoaded(*this)) {
        m_PersistenceManager->Load(*this);
    }
    PersistentFactory().Create(*this)->Load();
}

void TimedComponentsManager::OnLoadSuccessful(TimeComponentsCollection collection) {
    m_Saved.Clear();
    for (const TimeComponentData& record : collection.TimeComponents) {
        // The key is worked out from the textual id and has to equal `ITimer::UniqueId`, by which
        // records are looked up.
        m_Saved.TryAdd(StringHelper::GetDeterministicHashCode(record.Id), record);
    }
}

std::optional<TimeComponentsCollection> TimedComponentsManager::OnSave() {
    const auto recordOf = [](const ITimer& timer, int uniqueId) {
        TimeComponentData record = ToData(timer);
        record.UniqueId = uniqueId;
        return record;
    };
    // With A and B saved and B and C running, A only gets a new `LastRefreshed`, B is written anew
    // from its timer, and C is appended below with a `UniqueId` of 0.
    for (auto& [id, record] : m_Saved) {
        if (const auto timer = m_Running.Find(id)) {
            record = recordOf(*timer, record.UniqueId);
        } else {
            record.LastRefreshed = m_Time.Now();
        }
    }
    TimeComponentsCollection collection{GetSavedComponents()};
    for (const auto& timer : m_Running.All()) {
        if (!m_Saved.Contains(timer->UniqueId())) {
            collection.TimeComponents.push_back(recordOf(*timer, 0));
        }
    }
    return collection;
}

} // namespace Zelkra
