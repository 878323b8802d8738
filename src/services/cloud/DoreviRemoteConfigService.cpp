/*
 * Holds the progress group, first from the default and then from the remote configuration once a
 * fetch has succeeded. Initialization may come before or after the announcements, so it looks at
 * each flag and subscribes to the events just for what has not happened yet.
 */
#include "services/cloud/DoreviRemoteConfigService.h"

#include "platform/cloud/RemoteConfig.h"

using namespace Engine;
using Platform::RemoteConfig;

namespace Dorevi {

constexpr std::string_view ProgressGroupKey = "ProgressGroup";

void RemoteConfiguration::Describe(Class<RemoteConfiguration>& type) {
    type.Field("ProgressGroup", &RemoteConfiguration::ProgressGroup);
}

void DoreviRemoteConfigService::Describe(Class<DoreviRemoteConfigService>& type) {
    type.Field("DefaultConfig", &DoreviRemoteConfigService::m_DefaultConfig);
}
ENGINE_CLASS(DoreviRemoteConfigService, Asset);

void DoreviRemoteConfigService::Initialize(IDoreviGameContext&) {
    using Announcer = Zelkra::FirebaseRemoteConfigService;
    // Must come first, as `SetupDefaults` hands the group in `m_Config` to the remote side.
    UseDefaults();
    if (*Announcer::Initialised) {
        SetupDefaults();
    } else {
        Announcer::OnRemoteConfigInitialisation.Subscribe(this, &DoreviRemoteConfigService::SetupDefaults);
    }
    if (*Announcer::InitialFetchCompleted) {
        ConfigFetched();
    } else {
        Announcer::OnRemoteConfigFetchFailed.Subscribe(this, &DoreviRemoteConfigService::UseDefaults);
        Announcer::OnRemoteConfigSucesfullyFetched.Subscribe(this, &DoreviRemoteConfigService::ConfigFetched);
    }
}

void DoreviRemoteConfigService::SetupDefaults() {
    RemoteConfig::Get().SetDefault(ProgressGroupKey, m_Config.ProgressGroup);
}

void DoreviRemoteConfigService::ConfigFetched() {
    // Replaces the whole struct: a field not named here falls back to its initializer, not to
    // `m_DefaultConfig`.
    m_Config = {.ProgressGroup = static_cast<int>(RemoteConfig::Get().Integer(ProgressGroupKey))};
}

} // namespace Dorevi
