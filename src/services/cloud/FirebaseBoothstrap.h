#pragma once

#include "services/cloud/FirebaseInitialisation.h"

namespace Dorevi {

class CloudAnalyticsService;
class FirebaseRemote;
class FirebaseService;

/// Brings up the remote configuration and the save store before any service exists. It survives scene loads.
class FirebaseBoothstrap final : public Zelkra::FirebaseMonoBootstrap {
public:
    static Engine::Ref<FirebaseBoothstrap> Instance() { return *s_Instance; }

    /// Ends when both are ready. If the cloud fails, or has not answered after ten seconds, they go on with the local
    /// save and the default configuration.
    Engine::Task<> InitializeAsync();
    /// Resets the profile, on this device and in the cloud. Nothing is saved after that until the game has restarted.
    Engine::Task<> ClearData(bool quit);

    const Engine::Ref<FirebaseService>& FirebasePersistentService() const { return m_SaveStore; }
    const Engine::Ref<Dorevi::FirebaseRemote>& FirebaseRemote() const { return m_Remote; }
    const Engine::Ref<CloudAnalyticsService>& FirebaseAnalytics() const { return m_Analytics; }

private:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    std::shared_ptr<Zelkra::IFirebaseInitialisationBridge> GetProjectBridge() override;
    void CreateFirebaseServices() override;

    template <class Service, class... Arguments>
    Engine::Ref<Service> Add(Arguments... arguments);

    static inline Engine::Global<Engine::Ref<FirebaseBoothstrap>> s_Instance;

    Engine::Ref<FirebaseService> m_SaveStore;
    Engine::Ref<Dorevi::FirebaseRemote> m_Remote;
    Engine::Ref<CloudAnalyticsService> m_Analytics;
};

} // namespace Dorevi
