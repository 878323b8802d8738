/*
 * Holds the state of one timer and passes its owner's commands on to the manager, which does the
 * counting and writes the dates back through the setters. The manager's callbacks come out again
 * as events for the owner. Both sides must use the same object for this, as the manager calls the
 * one that it holds for the id.
 */
#pragma once

#include "framework/timers/Timers.h"

namespace Zelkra {

/// The ready-made timer, and the base of those with more state.
///
///     m_Timer = std::make_shared<BasicManagedTimer>("TollGate", timersManager);
///     m_Timer->OnTimerExpired.Subscribe(this, &TollGate::Close);
///     m_Timer->Start(TimeSpan::FromHours(3));
class BasicManagedTimer : public Engine::Object, public virtual IManagedTimer, public virtual ITimer {
public:
    BasicManagedTimer(std::string identification, Engine::Ref<ITimersManager> manager);

    // Goes by the id: it may be true for an object whose own dates were never set, if another of
    // the same id is the one held.
    bool Running() const override { return m_Manager->IsRunning(*this); }
    bool Start(Engine::TimeSpan interval) override;
    void StartNew(Engine::TimeSpan interval) override { AddTimer(interval); }
    bool StartExisting() override { return LoadTimer(); }
    // The manager's answer is dropped; `OnTimerResumed` is raised only if the timer was held and
    // paused.
    void ResumeTimer() override { m_Manager->ResumeTimer(*this); }
    // `OnTimerCanceled` is raised at the manager's next tick, not within this call.
    void Cancel() override { m_Manager->CancelTimer(*this); }

    const std::string& Identification() const override { return m_Identification; }
    int UniqueId() const override { return m_UniqueId; }
    SerializableDateTime ExpireIn() const override { return m_ExpireIn; }
    void SetExpireIn(SerializableDateTime moment) override { m_ExpireIn = moment; }
    SerializableDateTime StartedTime() const override { return m_StartedTime; }
    void SetStartedTime(SerializableDateTime moment) override { m_StartedTime = moment; }
    SerializableDateTime LastRefreshed() const override { return m_LastRefreshed; }
    void SetLastRefreshed(SerializableDateTime moment) override { m_LastRefreshed = moment; }
    bool Paused() const override { return m_Paused; }
    void SetPaused(bool paused) override { m_Paused = paused; }
    SerializableDateTime PauseTime() const override { return m_PauseTime; }
    void SetPauseTime(SerializableDateTime moment) override { m_PauseTime = moment; }

    void UpdateRemainingTime(Engine::TimeSpan remaining) override { OnRemainingTimeUpdate.Raise(this, remaining); }
    void OnExpired(Engine::TimeSpan timeFromExpired) override { OnTimerExpired.Raise(this, timeFromExpired); }
    void OnPause() override { OnTimerPaused.Raise(this); }
    void OnResume() override { OnTimerResumed.Raise(this); }
    void OnCancel() override { OnTimerCanceled.Raise(this); }

    Engine::Event<Engine::Ref<ITimer>> OnTimerPaused;
    Engine::Event<Engine::Ref<ITimer>> OnTimerResumed;
    Engine::Event<Engine::Ref<ITimer>> OnTimerCanceled;

protected:
    // `Start`, `StartNew` and `StartExisting` reach the manager through these two, so a derived
    // timer that overrides both sees every start.
    virtual bool LoadTimer() { return m_Manager->LoadTimer(*this); }
    virtual void AddTimer(Engine::TimeSpan interval) { m_Manager->AddNewTimer(*this, interval); }

    Engine::Ref<ITimersManager> m_Manager;

private:
    // Must stay declared before `m_UniqueId`, which is computed from it in the constructor.
    std::string m_Identification;
    int m_UniqueId;
    SerializableDateTime m_ExpireIn;
    SerializableDateTime m_StartedTime;
    SerializableDateTime m_LastRefreshed;
    // Counts only while `m_Paused` is true; a resume leaves it as it was.
    SerializableDateTime m_PauseTime;
    bool m_Paused = false;
};

} // namespace Zelkra
