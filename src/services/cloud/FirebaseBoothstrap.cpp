/*
 * Creates the cloud's services, keeps them reachable through one instance and holds up the start
 * until they are ready. Creation runs through the base class, which asks for the bridge and then
 * for the services. After that `InitializeAsync` looks once a frame whether the configuration and
 * the save store are done, and lets both go on offline if they are not.
 */
#include "services/cloud/FirebaseBoothstrap.h"

#include "framework/logging/Logging.h"
#include "platform/cloud/CloudDatabase.h"
#include "services/analytics/CloudAnalyticsService.h"
#include "services/cloud/FirebaseRemote.h"
#include "services/cloud/FirebaseService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<FirebaseBoothstrap>();

class FirebaseInitialisationBridge final : public virtual IFirebaseInitialisationBridge {
public:
    void CheckAndFixDependenciesAsync(std::function<void(FirebaseResult)> onFinished) override {
        Check(std::move(onFinished));
    }

private:
    // The callback is taken by value, so the coroutine owns it while it waits.
    static Task<> Check(std::function<void(FirebaseResult)> onFinished) {
        const bool available = co_await Platform::CloudDatabase::Get().CheckDependencies();
        onFinished(available ? FirebaseResult::Sucess : FirebaseResult::Fail);
    }
};

class FirebaseInitCheckService final : public Object, public virtual IFirebaseService {
public:
    void OnFirebaseInitialised() override { s_Log.Debug("Firebase Initialised"); }
};

} // namespace

ENGINE_CLASS(FirebaseBoothstrap, FirebaseMonoBootstrap);

void FirebaseBoothstrap::WhenCreated() {
    // The base class creates the services in here, so `s_Instance` does not yet point to this
    // object while they are constructed.
    FirebaseMonoBootstrap::WhenCreated();
    *s_Instance = this;
    Scenes::KeepAcrossLoads(*GetSceneObject());
}

std::shared_ptr<IFirebaseInitialisationBridge> FirebaseBoothstrap::GetProjectBridge() {
    s_Log.Debug("Getting firebase initialisation bridge");
    return std::make_shared<FirebaseInitialisationBridge>();
}

template <class Service, class... Arguments>
Ref<Service> FirebaseBoothstrap::Add(Arguments... arguments) {
    const auto service = std::make_shared<Service>(arguments...);
    m_InitializationService->AddService(service);
    return service;
}

void FirebaseBoothstrap::CreateFirebaseServices() {
    Add<FirebaseInitCheckService>();
    m_Remote = Add<Dorevi::FirebaseRemote>();
    m_Analytics = Add<CloudAnalyticsServiceImpl>(std::make_shared<CloudAnalyticsBridge>());
    m_SaveStore = Add<FirebaseService>();
}

Task<> FirebaseBoothstrap::InitializeAsync() {
    const TimeSpan deadline = Time::RealSinceStart() + FirebaseService::CloudTimeout;
    // A failed check ends the wait at once, because neither service would be notified then.
    while (!(m_Remote->Initialized() && m_SaveStore->Initialized()) && !m_InitializationService->HasFailed() &&
           Time::RealSinceStart() < deadline) {
        co_await NextFrame();
    }
    // Reached on success too. A save store that has already left its starting state ignores the
    // call.
    m_Remote->ContinueOffline();
    m_SaveStore->ContinueOffline();
}

void FirebaseBoothstrap::WhenPaused(bool paused) {
    m_SaveStore->OnPause(paused);
}

Task<> FirebaseBoothstrap::ClearData(bool quit) {
    // An `Error` ends here in the log, so the caller's wait ends normally even if the reset
    // failed.
    try {
        co_await m_SaveStore->Clear(quit);
    } catch (const Error& error) {
        s_Log.Error("Can not clear data {0}", error.what());
    }
}

} // namespace Dorevi
