/*
 * Keeps the value of one energy pool and the countdown to its next point. Frame time goes into
 * `Refill`, which hands a gained point to `SetValue`; that clears the countdown of a full pool or
 * starts a new one. Loading credits the time since `LastRefresh`, so the stamp has to move
 * together with the countdown.
 */
#include "framework/energy/EnergySystem.h"

#include "engine/render/Sprite.h"
#include "framework/persistence/local/LocalStorage.h"

using namespace Engine;

namespace Zelkra {

void EnergySystemDynamicStats::Describe(Class<EnergySystemDynamicStats>& type) {
    type.Field("Value", &EnergySystemDynamicStats::Value)
        .Field("_TimeForRefreshRemainig", &EnergySystemDynamicStats::TimeForRefreshRemainig)
        .Field("_LastRefresh", &EnergySystemDynamicStats::LastRefresh)
        .Field("_Unlimited", &EnergySystemDynamicStats::Unlimited);
}

void EnergySystem::Describe(Class<EnergySystem>& type) {
    type.Field("Label", &EnergySystem::Label)
        .Field("Icon", &EnergySystem::Icon)
        .Field("Type", &EnergySystem::Type)
        .Required("MaxValue", &EnergySystem::MaxValue)
        .Field("RefillInterval", &EnergySystem::RefillInterval)
        .Field("VideoCompletedReward", &EnergySystem::VideoCompletedReward)
        .Field("ShopReference", &EnergySystem::ShopReference);
}
ENGINE_CLASS(EnergySystem, Asset);

void EnergySystem::SetValue(int value) {
    if (IsFull()) {
        // The time for which it stood full refills nothing.
        m_DynamicStats.LastRefresh = Time::UtcNow().Ticks;
    }
    const int from = std::exchange(m_DynamicStats.Value, value);
    OnStateChanged.Raise({from, value});

    float& countdown = m_DynamicStats.TimeForRefreshRemainig;
    if (IsFull()) {
        countdown = 0;
    } else if (countdown <= 0) {
        // Reached when a full pool loses a point, or when a point has come in and more are
        // missing.
        countdown = RefillInterval;
    }
}

void EnergySystem::SetUnlimited(bool unlimited) {
    m_DynamicStats.Unlimited = unlimited;
    // Switching in either direction sets the maximum, so a gifted 25 of 20 becomes 20.
    SetValue(MaxValue);
}

bool EnergySystem::Refill(float seconds) {
    if (IsFull()) {
        return false;
    }
    m_DynamicStats.TimeForRefreshRemainig -= seconds;
    // Stamped at each step, so that a save at any moment pairs the countdown with the time at
    // which it held.
    m_DynamicStats.LastRefresh = Time::UtcNow().Ticks;
    if (m_DynamicStats.TimeForRefreshRemainig > 0) {
        return false;
    }
    SetValue(Value() + 1);
    return true;
}

void EnergySystem::Save() const {
    SimpleJsonLocalStorage::Set(StoreKey(), m_DynamicStats);
}

void EnergySystem::Load() {
    const std::int64_t now = Time::UtcNow().Ticks;
    m_DynamicStats = SimpleJsonLocalStorage::GetOrNull<EnergySystemDynamicStats>(StoreKey())
                         .value_or(EnergySystemDynamicStats{.Value = MaxValue, .LastRefresh = now});
    // An old stamp may stay here, because `SetValue` renews it when the pool stops being full.
    if (IsFull()) {
        return;
    }
    // A countdown never stands above a whole interval, and a last refresh ahead of the clock, as after it was set
    // back, is taken as now: the countdown goes on from where it stood.
    float& countdown = m_DynamicStats.TimeForRefreshRemainig;
    countdown = std::min(countdown, RefillInterval);
    const std::int64_t since = std::clamp<std::int64_t>(std::exchange(m_DynamicStats.LastRefresh, now), 0, now);
    const double elapsed = TimeSpan{now - since}.TotalSeconds();
    const double points = std::max(0.0, std::trunc(elapsed / RefillInterval));
    // Compared as doubles, so the points of a very long absence are cast to `int` only once they
    // are known to fit below the maximum.
    if (Value() + points >= MaxValue) {
        SetValue(MaxValue);
        return;
    }
    if (points > 0) {
        SetValue(Value() + static_cast<int>(points));
    }
    // Takes off the rest that made no whole interval. With an interval of 300, 750 seconds give 2
    // points and a rest of 150: a countdown of 200 falls to 50, and one of 100 falls to -50, for
    // which the next `Refill` gives a point.
    countdown -= static_cast<float>(elapsed) - RefillInterval * static_cast<float>(points);
}

} // namespace Zelkra
