#pragma once

#include "framework/core/Services.h"
#include "services/cloud/FirebaseInitialisation.h"

namespace Dorevi {

/// Another game that this one may advertise, and to whom.
struct ServerCrossPromoItemVo {
    static void Describe(Engine::Class<ServerCrossPromoItemVo>& type);

    std::string AppId;
    int Priority = 0;
    std::string UrlPicture;
    std::string UrlCustomLink;
    int StartFromSession = 0;
    int ArenaLevelNeeded = 0;
    int TotalFightsNeeded = 0;
    bool PayersEnabled = false;
    bool NonPayersEnabled = false;
    int MaxImpressions = 0;
    int RewardGolds = 0;
    int RewardGems = 0;
};

struct ServerCrossPromoVo {
    static void Describe(Engine::Class<ServerCrossPromoVo>& type);

    int MaxImpressionsPerSession = 0;
    std::vector<ServerCrossPromoItemVo> Items;
};

struct FirebaseRemoteConfigVo {
    static void Describe(Engine::Class<FirebaseRemoteConfigVo>& type);

    ServerCrossPromoVo CrossPromoSetup;
};

/// Fetches the remote value "config" at start-up.
class FirebaseRemote final : public Engine::Object, public virtual Zelkra::IFirebaseService {
public:
    void OnFirebaseInitialised() override { Fetch(); }
    /// Counts as initialised with what it has.
    void ContinueOffline() { m_Initialized = true; }

    bool Initialized() const { return m_Initialized; }
    /// None if the remote side has no such value; the default if it could not be fetched or read.
    const std::optional<FirebaseRemoteConfigVo>& RemoteConfig() const { return m_RemoteConfig; }

private:
    Engine::Task<> Fetch();

    std::optional<FirebaseRemoteConfigVo> m_RemoteConfig = FirebaseRemoteConfigVo{};
    bool m_Initialized = false;
};

} // namespace Dorevi
