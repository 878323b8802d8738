/*
 * Counts and times the requests to rate the game. OnStart loads the record and starts the
 * cool-down, and OnUpdate runs it down. A caller that finds both ShouldShow and CooldownExpired
 * true shows its request and calls Show, which counts it and starts the wait anew. Rate ends the
 * requests for good and opens the store page, which the deriving class supplies. The session's
 * count and the remaining wait live in memory only.
 */
#pragma once

#include "framework/core/time/SerializableTime.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"

namespace Zelkra {

struct RateUsData {
    static constexpr auto PreferredDestination = PersistentDataDestination::Local;
    static void Describe(Engine::Class<RateUsData>& type);

    bool Rated = false;
    int RateUsShown = 0; ///< Over the installation's life.
};

class RateUsSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Class<RateUsSettings>& type);

    SerializableTimeSpan CooldownPeriod; ///< In game time, after the start and after each request.
    // Left at 0, either limit keeps ShouldShow from ever being true.
    int MaxShowInSession = 0;
    int MaxShowGlobal = 0;
};

/// Decides whether the player may be asked to rate the game.
template <class TContext>
class IRateUsService : public virtual IService, public virtual IInitializable<TContext> {
public:
    /// Whether the player has not rated, and has not been asked too often.
    virtual bool ShouldShow() const = 0;
    virtual bool CooldownExpired() const = 0;
    /// A request is being shown.
    virtual void Show() = 0;

    // The player's answers.
    virtual void Rate() = 0;
    virtual void Later() = 0;
};

template <class TContext>
class RateUsService : public Dorevi::MonoPersistentObject<RateUsData>,
                      public virtual IRateUsService<TContext>,
                      public virtual IStarteable,
                      public virtual IUpdateable {
public:
    explicit RateUsService(Engine::Ref<RateUsSettings> settings) : m_Settings(std::move(settings)) {}

    std::string Key() const override { return "Rate_Us_Data"; }

    void Initialize(TContext& context) override {
        RegisterToManager(context.ServiceLocator().template Require<IPersistenceManager>());
    }

    void OnStart() override {
        Load();
        RestartCooldown();
    }

    void OnUpdate() override {
        // The last step may go below zero, where the value then rests until the next restart: 0.01
        // less a frame of 0.03 leaves -0.02.
        if (!m_Data.Rated && !CooldownExpired()) {
            m_TimeToShow -= Engine::Time::Delta();
        }
    }

    bool ShouldShow() const override {
        // Both limits are exclusive: with a MaxShowInSession of 2, counts of 0 and 1 pass and 2
        // does not. The cool-down is not looked at here.
        return !m_Data.Rated && m_CurrentSessionShowCount < m_Settings->MaxShowInSession &&
               m_Data.RateUsShown < m_Settings->MaxShowGlobal;
    }

    bool CooldownExpired() const override { return m_TimeToShow <= 0; }

    void Show() override {
        ++m_CurrentSessionShowCount;
        ++m_Data.RateUsShown;
        // Saved at once, so the request counts even if the player quits without answering.
        Save();
        RestartCooldown();
    }

    void Rate() override {
        // Recorded before the store opens, since the player leaves the game there.
        m_Data.Rated = true;
        Save();
        OpenStore();
    }

    /// The cool-down began when the request was shown.
    void Later() override {}

private:
    virtual void OpenStore() = 0;

    void OnLoadSuccessful(RateUsData data) override { m_Data = data; }
    void OnLoadUnSuccessful() override { m_Data = {}; }
    std::optional<RateUsData> OnSave() override { return m_Data; }

    void RestartCooldown() { m_TimeToShow = m_Settings->CooldownPeriod.TotalSeconds(); }

    Engine::Ref<RateUsSettings> m_Settings;
    RateUsData m_Data;
    int m_CurrentSessionShowCount = 0;
    double m_TimeToShow = 0; ///< In seconds.
};

} // namespace Zelkra

namespace Dorevi {

class IDoreviRateUsService : public virtual Zelkra::IRateUsService<IDoreviGameContext> {};

class DoreviRateUsService final : public Zelkra::RateUsService<IDoreviGameContext>,
                                  public virtual IDoreviRateUsService {
public:
    using RateUsService::RateUsService;

private:
    void OpenStore() override;
};

} // namespace Dorevi
