/*
 * Keeps the moment of the next expiry in local storage and compares it with local time every so
 * often. Enabling the component loads that moment or, failing that, starts a full interval; once
 * it has passed, the handler is called a single time until `ResetTime`.
 */
#include "framework/timers/legacy/TimedComponent.h"

#include "framework/persistence/local/LocalStorage.h"

using namespace Engine;

namespace Zelkra {

void TimedComponent::Describe(Class<TimedComponent>& type) {
    type.Required("SaveId", &TimedComponent::m_SaveId)
        .Field("RewardInterval", &TimedComponent::m_RewardInterval)
        .Field("CheckEvery", &TimedComponent::m_CheckEvery)
        .Method("ResetTime", &TimedComponent::ResetTime);
}
ENGINE_CLASS(TimedComponent, Component);
ENGINE_CLASS(TimedDelegateComponent, TimedComponent);

void TimedEngineEventComponent::Describe(Class<TimedEngineEventComponent>& type) {
    type.Field("OnTimeExpire", &TimedEngineEventComponent::OnTimeExpire);
}
ENGINE_CLASS(TimedEngineEventComponent, TimedComponent);

void TimedComponent::ResetTime() {
    m_NextReward = Time::LocalNow() + m_RewardInterval.TimeSpan();
    m_Fired = false;
    Save();
}

bool TimedComponent::Save() const {
    return TryWriting(m_SaveId, [&] { SimpleJsonLocalStorage::Set(m_SaveId, m_NextReward); });
}

bool TimedComponent::Load() {
    // Checked first, so that a missing value is not logged as an error.
    return SimpleJsonLocalStorage::Exists(m_SaveId) &&
           TryReading(m_SaveId, [&] { m_NextReward = SimpleJsonLocalStorage::Get<SerializableDateTime>(m_SaveId); });
}

void TimedComponent::WhenEnabled() {
    if (!Load()) {
        ResetTime();
    }
}

void TimedComponent::EveryFrame() {
    // Game time only sets the pace of the checks; the moment itself is wall-clock time.
    if (Time::SinceStart() - m_LastCheck < m_CheckEvery.TotalSeconds()) {
        return;
    }
    m_LastCheck = Time::SinceStart();
    // It is marked first, so that a handler can reset it.
    if (Remaining() <= TimeSpan{} && !std::exchange(m_Fired, true)) {
        // The mark is not stored, so a passed moment that was not reset fires again after the next
        // start of the game.
        TriggerExpire();
    }
}

} // namespace Zelkra
