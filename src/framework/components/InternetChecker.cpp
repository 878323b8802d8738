/*
 * Asks WebHelper whether the internet can be reached, and raises events from the answer. Creation,
 * return from a pause and the timer all go through CheckConnection, which starts Check without
 * waiting for it.
 */
#include "framework/components/InternetChecker.h"

#include "framework/core/helpers/WebHelper.h"

using namespace Engine;

namespace Zelkra {

void InternetChecker::Describe(Class<InternetChecker>& type) {
    type.Field("CheckInterval", &InternetChecker::m_CheckInterval);
}
ENGINE_CLASS(InternetChecker, Component);

void InternetChecker::WhenCreated() {
    *s_Instance = this;
    CheckConnection();
}

void InternetChecker::WhenPaused(bool paused) {
    if (!paused) {
        CheckConnection();
    }
}

void InternetChecker::EveryFrame() {
    if (Time::SinceStart() > m_NextCheck) {
        CheckConnection();
    }
}

void InternetChecker::CheckConnection() {
    // Set before the answer is in, or EveryFrame would start a check each frame: at 5 seconds with
    // an interval of 10, the next is due after 15.
    m_NextCheck = Time::SinceStart() + static_cast<float>(m_CheckInterval.TotalSeconds());
    Check();
}

Task<> InternetChecker::Check() {
    co_await NextFrame();
    const bool available = co_await WebHelper::CheckInternetReachabilityAsync();
    if (IsDestroyed()) {
        co_return;
    }
    // Checks may overlap, so the result is compared with the latest one, not with that from before the request.
    const bool changed = std::exchange(m_IsInternetAvailable, available) != available;
    // A first result of false equals the initial value, so only the flag gets it announced.
    if (std::exchange(m_FirstCheckingInProgress, false) || changed) {
        OnConnectionStatusChanged.Raise(available);
    }
    if (changed && available) {
        OnConnectionRestored.Raise();
    }
}

} // namespace Zelkra
