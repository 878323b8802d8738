#pragma once

#include "framework/core/Services.h"
#include "framework/core/time/SerializableTime.h"

namespace Zelkra {

class IInternetCheckService : public virtual IService {
public:
    /// The last result; false until there is one.
    virtual bool HasInternetConnection() const = 0;
    /// Returns at once; the result comes in a later frame.
    virtual void CheckConnection() = 0;

    /// After `OnConnectionStatusChanged`, also for a first result that is true.
    Engine::Event<> OnConnectionRestored;
    /// With the first result, and each that differs from the one before.
    Engine::Event<bool> OnConnectionStatusChanged;
};

/// Checks when it is created, at an interval of game time, and whenever the game comes back from the background.
class InternetChecker final : public Engine::Component, public virtual IInternetCheckService {
public:
    static void Describe(Engine::Class<InternetChecker>& type);

    /// The one that was created last.
    static Engine::Ref<InternetChecker> Instance() { return *s_Instance; }

    bool IsInternetAvailable() const { return m_IsInternetAvailable; }
    bool FirstCheckingInProgress() const { return m_FirstCheckingInProgress; }

    bool HasInternetConnection() const override { return m_IsInternetAvailable; }
    void CheckConnection() override;

private:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void EveryFrame() override;
    Engine::Task<> Check();

    static inline Engine::Global<Engine::Ref<InternetChecker>> s_Instance;

    SerializableTimeSpan m_CheckInterval = Engine::TimeSpan::FromSeconds(10);
    float m_NextCheck = 0; ///< In game time.
    bool m_IsInternetAvailable = false;
    bool m_FirstCheckingInProgress = true;
};

} // namespace Zelkra
