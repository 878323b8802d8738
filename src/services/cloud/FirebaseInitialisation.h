#pragma once

#include "engine/Engine.h"

namespace Zelkra {

enum class FirebaseResult { Sucess = 0, Fail = 1 };

/// Something that must wait for the cloud.
class IFirebaseService {
public:
    virtual ~IFirebaseService() = default;
    virtual void OnFirebaseInitialised() = 0;
};

class IFirebaseInitialisationBridge {
public:
    virtual ~IFirebaseInitialisationBridge() = default;
    /// Calls back on a later frame.
    virtual void CheckAndFixDependenciesAsync(std::function<void(FirebaseResult)> onFinished) = 0;
};

class IFirebaseInitialization {
public:
    virtual ~IFirebaseInitialization() = default;
    /// Keeps the service alive, and notifies it once: at once if the cloud is ready.
    virtual void AddService(std::shared_ptr<IFirebaseService> service) = 0;
    virtual void Tick() = 0;
};

/// Checks that the cloud can be used, and then notifies the services in the order in which they were added.
class FirebaseInitialisationService final : public Engine::Object, public virtual IFirebaseInitialization {
public:
    explicit FirebaseInitialisationService(std::shared_ptr<IFirebaseInitialisationBridge> bridge);

    void AddService(std::shared_ptr<IFirebaseService> service) override;
    void Tick() override;
    /// Whether the check has failed, so that nobody will be notified.
    bool HasFailed() const { return m_Result == FirebaseResult::Fail; }

private:
    void ProcessResult(FirebaseResult result);
    /// Notifies those that still wait, whichever of them throws.
    void InitialiseServices();

    std::shared_ptr<IFirebaseInitialisationBridge> m_Bridge;
    std::vector<std::shared_ptr<IFirebaseService>> m_Services;
    std::vector<Engine::Ref<IFirebaseService>> m_ServicesToInit;
    std::optional<FirebaseResult> m_Result;
};

/// A component that brings the cloud's services up when it is created.
class FirebaseMonoBootstrap : public Engine::Component {
protected:
    void WhenCreated() override;
    virtual std::shared_ptr<IFirebaseInitialisationBridge> GetProjectBridge() = 0;
    virtual void CreateFirebaseServices() = 0;

    std::shared_ptr<FirebaseInitialisationService> m_InitializationService;

private:
    void EveryFrame() override { m_InitializationService->Tick(); }
};

} // namespace Zelkra
