#pragma once

#include "framework/core/time/SerializableTime.h"

namespace Zelkra {

/// Fires once when a moment has passed that it keeps in the local store. It needs no manager.
class TimedComponent : public Engine::Component {
public:
    static void Describe(Engine::Class<TimedComponent>& type);

    /// Negative once the moment has passed.
    Engine::TimeSpan Remaining() const { return m_NextReward - Engine::Time::LocalNow(); }
    /// Starts a new interval from now, after which it fires again.
    virtual void ResetTime();

    // Both log an error and give false for it.
    bool Save() const;
    /// False also if nothing is stored.
    bool Load();

protected:
    virtual void TriggerExpire() = 0;

    void WhenEnabled() override;
    void WhenDisabled() override { Save(); }

private:
    void EveryFrame() override;

    std::string m_SaveId;
    SerializableTimeSpan m_RewardInterval;
    SerializableTimeSpan m_CheckEvery; ///< In game time.

    SerializableDateTime m_NextReward;
    float m_LastCheck = 0;
    bool m_Fired = false;
};

/// For handlers in code.
class TimedDelegateComponent final : public TimedComponent {
public:
    Engine::Event<> OnTimerExpired;

private:
    void TriggerExpire() override { OnTimerExpired.Raise(); }
};

/// For handlers in content.
class TimedEngineEventComponent final : public TimedComponent {
public:
    static void Describe(Engine::Class<TimedEngineEventComponent>& type);

    Engine::DataEvent<> OnTimeExpire;

private:
    void TriggerExpire() override { OnTimeExpire.Raise(); }
};

} // namespace Zelkra
