#include "framework/timers/TimersManager.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr float TickSeconds = 0.1f;

TimeComponentData ToData(const ITimer& timer) {
    return {.Id = timer.Identification(),
            .UniqueId = timer.UniqueId(),
            .ExpireIn = timer.ExpireIn(),
            .LastRefreshed = timer.LastRefreshed(),
            .StartedTime = timer.StartedTime(),
            .PausedTime = timer.PauseTime(),
            .Paused = timer.Paused()};
}

void InitComponentFromData(ITimer& timer, const TimeComponentData& data) {
    timer.SetExpireIn(data.ExpireIn);
    timer.SetStartedTime(data.StartedTime);
    timer.SetLastRefreshed(data.LastRefreshed);
    timer.SetPaused(data.Paused);
    timer.SetPauseTime(data.PausedTime);
}

int TakeFirst(std::deque<int>& ids) {
    const int first = ids.front();
    ids.pop_front();
    return first;
}

} // namespace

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
      m_TimeService(std::move(timeService)),
      m_NextTick(TickSeconds) {}

void TimersManager::Initialize(IGameContext& context) {
    if (!m_PersistenceManager) {
        m_PersistenceManager = context.ServiceLocator().Require<IPersistenceManager>();
    }
    if (!m_TimeService) {
        m_TimeService = context.ServiceLocator().Require<ITimeService>();
    }
    RegisterToManager(m_PersistenceManager);
}

void TimersManager::OnUpdate() {
    if (!m_Initialised || m_TimeService->Time() < m_NextTick) {
        return;
    }
    m_NextTick = m_TimeService->Time() + TickSeconds;
    UpdateRunning();
    ExpireFinished();
    RemoveCanceled();
}

std::shared_ptr<ITimer> TimersManager::FindRunning(int id) const {
    const auto* timer = m_Running.Find(id);
    return timer ? *timer : nullptr;
}

void TimersManager::UpdateRunning() {
    std::vector<int> ids;
    for (const auto& [id, timer] : m_Running) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        const auto timer = m_Running.At(id);
        const SerializableDateTime now = m_TimeService->Now();
        timer->SetLastRefreshed(now);
        if (timer->Paused()) {
            continue;
        }
        const bool ranOut = now >= timer->ExpireIn();
        if (ranOut) {
            m_Expired.push_back(id);
        }
        Catching(timer->Identification(),
                 [&] { timer->UpdateRemainingTime(ranOut ? TimeSpan{} : timer->ExpireIn() - now); });
    }
}

void TimersManager::ExpireFinished() {
    while (!m_Expired.empty()) {
        if (const auto timer = FindRunning(TakeFirst(m_Expired))) {
            m_Running.Remove(timer->UniqueId());
            Catching(timer->Identification(), [&] { timer->OnExpired(m_TimeService->Now() - timer->ExpireIn()); });
        }
    }
}

void TimersManager::RemoveCanceled() {
    while (!m_Canceled.empty()) {
        if (const auto timer = FindRunning(TakeFirst(m_Canceled))) {
            Catching(timer->Identification(), [&] { timer->OnCancel(); });
            m_Running.Remove(timer->UniqueId());
        }
    }
}

bool TimersManager::LoadTimer(ITimer& timer) {
    if (!m_Initialised) {
        throw Error("Trying to load timer before manger was initialised");
    }
    const int id = timer.UniqueId();
    if (const TimeComponentData* stored = m_Pending.Find(id)) {
        InitComponentFromData(timer, *stored);
        m_Running[id] = Ref<ITimer>(timer).Share();
        m_Pending.Remove(id);
    }
    return IsRunning(timer);
}

void TimersManager::AddNewTimer(ITimer& timer, TimeSpan interval) {
    if (!m_Initialised) {
        throw Error("Trying to add timer before manger was initialised");
    }
    const int id = timer.UniqueId();
    const DateTime now = m_TimeService->Now();
    timer.SetStartedTime(now);
    timer.SetExpireIn(now + interval);
    m_Running[id] = Ref<ITimer>(timer).Share();
    m_Pending.Remove(id);
    std::erase(m_Expired, id);
    std::erase(m_Canceled, id);
}

void TimersManager::PauseTimer(ITimer& timer) {
    if (const auto running = FindRunning(timer.UniqueId())) {
        running->SetPaused(true);
        running->SetPauseTime(m_TimeService->Now());
        running->OnPause();
    }
}

bool TimersManager::ResumeTimer(ITimer& timer) {
    const auto running = FindRunning(timer.UniqueId());
    if (!running || !running->Paused()) {
        return false;
    }
    const TimeSpan pause = m_TimeService->Now() - running->PauseTime();
    running->SetExpireIn(running->ExpireIn().Add(pause));
    running->SetStartedTime(running->StartedTime().Add(pause));
    running->SetPaused(false);
    running->OnResume();
    return true;
}

void TimersManager::CancelTimer(const ITimer& timer) {
    if (IsRunning(timer)) {
        m_Canceled.push_back(timer.UniqueId());
    }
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
        if (!m_Running.Contains(stored.UniqueId)) {
            m_Pending.TryAdd(stored.UniqueId, stored);
        }
    }
    m_Initialised = true;
}

std::optional<TimeComponentsCollection> TimersManager::OnSave() {
    TimeComponentsCollection collection;
    for (const auto& [id, timer] : m_Running) {
        collection.TimeComponents.push_back(ToData(*timer));
    }
    for (auto& [id, stored] : m_Pending) {
        stored.LastRefreshed = m_TimeService->Now();
        collection.TimeComponents.push_back(stored);
    }
    return collection;
}

} // namespace Zelkra
