/*
 * Asks the bridge whether the cloud can be used and tells the services when it can. The answer is
 * just stored when it arrives; the next `Tick`, which the component runs each frame, notifies
 * those that wait. A service added after a good answer is notified inside `AddService`.
 */
#include "services/cloud/FirebaseInitialisation.h"

using namespace Engine;

namespace Zelkra {

FirebaseInitialisationService::FirebaseInitialisationService(std::shared_ptr<IFirebaseInitialisationBridge> bridge)
    : m_Bridge(std::move(bridge)) {
    m_Bridge->CheckAndFixDependenciesAsync(Guarded(this, [this](FirebaseResult result) { ProcessResult(result); }));
}

void FirebaseInitialisationService::ProcessResult(FirebaseResult result) {
    m_Result = result;
    if (HasFailed()) {
        Console::Error("Firebase CheckAndFixDependenciesAsync failed");
    }
}

void FirebaseInitialisationService::AddService(std::shared_ptr<IFirebaseService> service) {
    m_Services.push_back(service);
    if (m_Result == FirebaseResult::Sucess) {
        service->OnFirebaseInitialised();
    } else {
        m_ServicesToInit.emplace_back(service);
    }
}

void FirebaseInitialisationService::Tick() {
    if (m_Result == FirebaseResult::Sucess) {
        InitialiseServices();
    }
}

void FirebaseInitialisationService::InitialiseServices() {
    // The list is emptied before the first call, so a later tick finds nobody to notify twice.
    for (const Ref<IFirebaseService>& service : std::exchange(m_ServicesToInit, {})) {
        Catching("OnFirebaseInitialised", [&] { service->OnFirebaseInitialised(); });
    }
}

ENGINE_CLASS(FirebaseMonoBootstrap, Component);

void FirebaseMonoBootstrap::WhenCreated() {
    // Has to exist before `CreateFirebaseServices`, which adds to it.
    m_InitializationService = std::make_shared<FirebaseInitialisationService>(GetProjectBridge());
    CreateFirebaseServices();
}

} // namespace Zelkra
