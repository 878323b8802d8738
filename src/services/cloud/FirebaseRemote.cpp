/*
 * Fetches the remote configuration and turns the value "config" into the cross-promotion setup.
 * The fetch starts when the cloud is announced as ready, and start-up waits for `m_Initialized`.
 * Until a value has been read, the default-constructed configuration stands.
 */
#include "services/cloud/FirebaseRemote.h"

#include "framework/persistence/PersistentObject.h"
#include "platform/cloud/RemoteConfig.h"

using namespace Engine;

namespace Dorevi {

constexpr std::string_view SERVER_CONFIG_KEY = "config";

void ServerCrossPromoItemVo::Describe(Class<ServerCrossPromoItemVo>& type) {
    using Item = ServerCrossPromoItemVo;
    type.Field("AppId", &Item::AppId)
        .Field("Priority", &Item::Priority)
        .Field("UrlPicture", &Item::UrlPicture)
        .Field("UrlCustomLink", &Item::UrlCustomLink)
        .Field("StartFromSession", &Item::StartFromSession)
        .Field("ArenaLevelNeeded", &Item::ArenaLevelNeeded)
        .Field("TotalFightsNeeded", &Item::TotalFightsNeeded)
        .Field("PayersEnabled", &Item::PayersEnabled)
        .Field("NonPayersEnabled", &Item::NonPayersEnabled)
        .Field("MaxImpressions", &Item::MaxImpressions)
        .Field("RewardGolds", &Item::RewardGolds)
        .Field("RewardGems", &Item::RewardGems);
}

void ServerCrossPromoVo::Describe(Class<ServerCrossPromoVo>& type) {
    type.Field("MaxImpressionsPerSession", &ServerCrossPromoVo::MaxImpressionsPerSession)
        .Field("Items", &ServerCrossPromoVo::Items);
}

void FirebaseRemoteConfigVo::Describe(Class<FirebaseRemoteConfigVo>& type) {
    type.Field("CrossPromoSetup", &FirebaseRemoteConfigVo::CrossPromoSetup);
}

Task<> FirebaseRemote::Fetch() {
    auto& remote = Platform::RemoteConfig::Get();
    if (co_await remote.FetchAndActivate() == Platform::RemoteConfig::FetchStatus::Success) {
        try {
            // The assignment happens after `Read` has returned, so a text that cannot be read
            // leaves the former configuration in place. It can also come after `ContinueOffline`,
            // and then replaces the default while the game runs.
            m_RemoteConfig = Zelkra::StoredText::Read<FirebaseRemoteConfigVo>(remote.Text(SERVER_CONFIG_KEY));
        } catch (const FormatError& mistake) {
            Console::Warning(Format("The remote value \"{0}\" is ignored: {1}", SERVER_CONFIG_KEY, mistake.what()));
        }
    }
    // Set after a failed fetch as well, since the flag means that the wait is over, not that a
    // value came.
    m_Initialized = true;
}

} // namespace Dorevi
