/*
 * Joins the running timers to their stored record. Loaded entries wait in `m_Pending` until an
 * owner calls `LoadTimer`, which moves the entry's dates onto the owner's object and lets it tick,
 * or `AddNewTimer`, which discards the entry. A save writes both sets, so timers without an owner
 * so far are kept. Until the load has ended nothing ticks or is saved, and both calls throw.
 */
#include "framework/timers/TimersManager.h"

using namespace Engine;

namespace Zelkra {

TimeComponentData ToData(const ITimer& timer) {
    return {.Id = timer.Identification(),
            .UniqueId = timer.UniqueId(),
            .ExpireIn = timer.ExpireIn(),
            .LastRefreshed = timer.LastRefreshed(),
            .StartedTime = timer.StartedTime(),
            .PausedTime = timer.PauseTime(),
            .Paused = timer.Paused()};
}

// The ids are not copied, as the entry was found by the timer's own.
void InitComponentFromData(ITimer& timer, const TimeComponentData& data) {
    timer.SetExpireIn(data.ExpireIn);
    timer.SetStartedTime(data.StartedTime);
    timer.SetLastRefreshed(data.LastRefreshed);
    timer.SetPaused(data.Paused);
    timer.SetPauseTime(data.PausedTime);
}

void TimeComponentData::Describe(Class<TimeComponentData>& type) {
    type.Field("Id", &TimeComponentData::Id)
        .Field("UniqueId", &TimeComponentData::UniqueId)
        .Field("ExpireIn", &TimeComponentData::ExpireIn)
        .Field("LastRefreshed", &TimeComponentData::LastRefreshed)
        .Field("StartedTime", &TimeComponentData::StartedTime)
        .Field("PausedTime", &TimeComponentData::PausedTime)
        .Field("Paused", &TimeComponentData::Paused);
}

void TimeComponentsCollection::Describe(Class<TimeComponentsCollection>& type) {
    type.Field("TimeComponents", &TimeComponentsCollection::TimeComponents);
}

TimersManager::TimersManager(Ref<ITimeService> timeService, Ref<IPersistenceManager> persistenceManager,
                             std::string persistenceKey)
    : m_PersistenceManager(std::move(persistenceManager)),
      m_Key(std::move(persistenceKey)),
      m_TimeService(std::move(timeService)) {}

void TimersManager::Initialize(IGameContext& context) {
    if (!m_PersistenceManager) {
        m_PersistenceManager = context.ServiceLocator().Require<IPersistenceManager>();
    }
    if (!m_TimeService) {
        m_TimeService = context.ServiceLocator().Require<ITimeService>();
    }
    // Goes through the virtual method, so that a derived manager can register in its own way.
    RegisterToManager(m_PersistenceManager);
}

void TimersManager::OnUpdate() {
    // The tick allows an empty action for expiry, but calls the one for cancelling unchecked. Only
    // a restart saves here; ends and cancels reach the store with the next save.
    if (m_Initialised && m_Running.Tick(*m_TimeService, nullptr, &ITimer::OnCancel)) {
        Save();
    }
}

bool TimersManager::LoadTimer(ITimer& timer) {
    if (!m_Initialised) {
        throw Error("Trying to load timer before manger was initialised");
    }
    const int id = timer.UniqueId();
    if (const TimeComponentData* stored = m_Pending.Find(id)) {
        InitComponentFromData(timer, *stored);
        // Done here as well as in the tick, so that the owner can read the corrected dates at
        // once.
        const bool restarted = RunningTimers::RestartIfAhead(timer, m_TimeService->Now());
        m_Running.Hold(timer);
        // `stored` points into this map, so the entry goes only after its last use.
        m_Pending.Remove(id);
        // Saved after the move between the maps, or the record could list the timer twice.
        if (restarted) {
            Save();
        }
    }
    return IsRunning(timer);
}

void TimersManager::AddNewTimer(ITimer& timer, TimeSpan interval) {
    if (!m_Initialised) {
        throw Error("Trying to add timer before manger was initialised");
    }
    m_Running.Start(timer, m_TimeService->Now(), interval);
    // Otherwise the old entry would be saved beside the new run, under the same id.
    m_Pending.Remove(timer.UniqueId());
}

void TimersManager::PauseTimer(ITimer& timer) {
    // Acts on the object held for the id, which need not be the one passed in. An id that is not
    // held is ignored.
    if (const auto running = m_Running.Find(timer.UniqueId())) {
        running->SetPaused(true);
        running->SetPauseTime(m_TimeService->Now());
        running->OnPause();
    }
}

bool TimersManager::ResumeTimer(ITimer& timer) {
    const auto resumed = m_Running.Resume(timer.UniqueId(), m_TimeService->Now());
    if (resumed) {
        resumed->OnResume();
    }
    return resumed != nullptr;
}

void TimersManager::RegisterToManager(Ref<IPersistenceManager> manager) {
    m_PersistenceManager = manager;
    manager->Register(*this);
}

void TimersManager::Save() {
    // A start-up that fails before the record is read must not replace it with an empty one.
    if (m_Initialised) {
        m_PersistenceManager->Save(*this);
    }
}

void TimersManager::Load() {
    if (!m_PersistenceManager->IsLoaded(*this)) {
        m_PersistenceManager->Load(*this);
    }
}

void TimersManager::OnLoadSuccessful(TimeComponentsCollection collection) {
    for (const TimeComponentData& stored : collection.TimeComponents) {
        // Live dates win over stored ones, and of two entries with one id the first stays.
        if (!m_Running.Find(stored.UniqueId)) {
            m_Pending.TryAdd(stored.UniqueId, stored);
        }
    }
    m_Initialised = true;
}

std::optional<TimeComponentsCollection> TimersManager::OnSave() {
    TimeComponentsCollection collection;
    for (const auto& timer : m_Running.All()) {
        collection.TimeComponents.push_back(ToData(*timer));
    }
    // Waiting entries do not expire here. One that ended at 10:00 and is loaded by its owner at
    // 18:00 expires at the next tick, and reports eight hours.
    for (auto& [id, stored] : m_Pending) {
        stored.LastRefreshed = m_TimeService->Now();
        collection.TimeComponents.push_back(stored);
    }
    return collection;
}

} // namespace Zelkra
