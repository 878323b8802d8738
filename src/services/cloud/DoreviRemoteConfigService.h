#pragma once

#include "framework/core/Services.h"

namespace Zelkra {

/// Where whoever fetches the remote configuration can announce how far that has come.
struct FirebaseRemoteConfigService {
    static inline Engine::Global<bool> Initialised;
    static inline Engine::Global<bool> InitialFetchCompleted;
    static inline Engine::StaticEvent<> OnRemoteConfigInitialisation;
    static inline Engine::StaticEvent<> OnRemoteConfigSucesfullyFetched;
    static inline Engine::StaticEvent<> OnRemoteConfigFetchFailed;
};

} // namespace Zelkra

namespace Dorevi {

struct RemoteConfiguration {
    static void Describe(Engine::Class<RemoteConfiguration>& type);

    int ProgressGroup = 0;
};

class IDoreviRemoteConfigService : public virtual Zelkra::IService {
public:
    virtual const RemoteConfiguration& Config() const = 0;
};

/// Has the defaults that content gives it until `FirebaseRemoteConfigService` announces a fetch.
class DoreviRemoteConfigService final : public Engine::Asset,
                                        public virtual IDoreviRemoteConfigService,
                                        public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviRemoteConfigService>& type);

    void Initialize(IDoreviGameContext& context) override;
    const RemoteConfiguration& Config() const override { return m_Config; }

private:
    void UseDefaults() { m_Config = m_DefaultConfig; }
    void SetupDefaults();
    void ConfigFetched();

    RemoteConfiguration m_DefaultConfig;
    RemoteConfiguration m_Config;
};

} // namespace Dorevi
