#include "framework/events/ApplicationEvents.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "profile/settings/IGameSessionService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void GameSession::Describe(Class<GameSession>& type) {
    type.Field("SessionNumber", &GameSession::SessionNumber)
        .Field("LastSessionEnded", &GameSession::LastSessionEnded)
        .Field("LastRefill", &GameSession::LastRefill)
        .Field("FreeRefils", &GameSession::FreeRefils);
}

/// Counts the starts of the game, and gives back the free heals at the first one after `RefillInterval`.
class GameSessionHandler final : public MigrationMonoPersistentObject<GameSession>,
                                 public virtual IGameSessionService,
                                 public virtual IInitializableContext,
                                 public virtual IStarteable {
public:
    static constexpr int FreeRefillsPerSession = 3;

    static void Describe(Class<GameSessionHandler>& type) {
        type.Required("RefillInterval", &GameSessionHandler::m_RefillInterval);
    }

    void Initialize(IDoreviGameContext& context) override {
        InitializePersistence(context);
        m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    }
    void OnStart() override {
        Load();
        // No earlier, or a quit during start-up would save an empty record.
        m_EventAggregator->Register<ApplicationExitingEvent>(this, &GameSessionHandler::OnApplicationExiting);
    }

    GameSession& Session() override { return m_Session; }

private:
    void OnLoadSuccessful(GameSession session) override {
        m_Session = session;
        ++m_Session.SessionNumber;
        // A refill ahead of the clock, as after it was set back, is taken as now: the wait is never above one interval.
        if (m_Session.LastRefill.DateTime() > Time::LocalNow()) {
            m_Session.LastRefill = Time::LocalNow();
        }
        if (Time::LocalNow() - m_Session.LastRefill.DateTime() >= m_RefillInterval) {
            Refill();
        }
    }
    void OnMigratedLoaded(GameSession session) override { OnLoadSuccessful(session); }
    void OnLoadUnSuccessful() override {
        m_Session = {};
        Refill();
    }
    std::optional<GameSession> OnSave() override { return m_Session; }

    void Refill() {
        m_Session.FreeRefils = FreeRefillsPerSession;
        m_Session.LastRefill = Time::LocalNow();
    }
    void OnApplicationExiting() {
        m_Session.LastSessionEnded = Time::LocalNow();
        Save();
    }

    TimeSpan m_RefillInterval;
    GameSession m_Session;
    Ref<IEventAggregator> m_EventAggregator;
};
ENGINE_CLASS(GameSessionHandler, PersistentKeyComponent);

} // namespace Dorevi
