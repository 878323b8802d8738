#pragma once

#include "engine/core/Event.h"
#include "platform/RemoteService.h"

#include <map>
#include <set>

namespace Platform {

/// The network that serves ads. This one serves placeholders: a video and an interstitial that end by themselves, and
/// an offer wall with one offer a day. Its banners take no room. It sends nothing anywhere.
class AdMediation final : public RemoteService {
public:
    using Values = std::map<std::string, std::string>;

    /// What the game has told the network.
    struct Account {
        std::string AppKey;
        std::string UserId;
        bool Consent = false;
        bool AdaptersDebug = false;
    };

    static constexpr const char* DefaultPlacement = "";

    static AdMediation& Get() { return Engine::Runtime::Get<AdMediation>(); }

    const Account& GetAccount() const { return m_Account; }
    void SetConsent(bool consent) { m_Account.Consent = consent; }
    void SetAdaptersDebug(bool debug) { m_Account.AdaptersDebug = debug; }
    void SetUserId(std::string id) { m_Account.UserId = std::move(id); }
    Engine::Task<> Init(std::string appKey);
    /// Warns of what is missing.
    void ValidateIntegration() const;
    /// Nothing is available while the game is paused.
    void SetPaused(bool paused) { m_Paused = paused; }

    /// Whether the placement has had all the ads that it may.
    bool IsPlacementCapped(const std::string& placement) const { return m_Capped.contains(placement); }
    void CapPlacement(std::string placement) { m_Capped.insert(std::move(placement)); }

    bool IsRewardedVideoAvailable() const { return IsFree(); }
    Engine::Task<> ShowRewardedVideo(std::string placement);

    /// Each can be shown once.
    Engine::Task<> LoadInterstitial();
    bool IsInterstitialReady() const { return m_InterstitialLoaded && IsFree(); }
    Engine::Task<> ShowInterstitial(std::string placement);

    bool IsOfferwallAvailable() const;
    Engine::Task<> ShowOfferwall(std::string placement);
    /// Answers through `OnOfferwallCredited`, unless it fails.
    Engine::Task<> GetOfferwallCredits();

    Engine::Task<> LoadBanner();
    void HideBanner() { m_BannerWanted = false; }

    Engine::Event<> OnRewarded;
    Engine::Event<> OnRewardedVideoFailed;
    Engine::Event<> OnRewardedVideoClosed; ///< With or without a reward, and not always after it.
    Engine::Event<> OnInterstitialClosed;
    /// "credits" are those earned since the last answer, and "totalCredits" all.
    Engine::Event<const Values&> OnOfferwallCredited;
    Engine::Event<bool> OnBannerLoaded; ///< False if that failed.

private:
    void Reset() override;
    bool IsFree() const { return m_Connected && !m_Paused && !m_Showing; }

    Account m_Account;
    std::set<std::string> m_Capped;
    bool m_Connected = false;
    bool m_Paused = false;
    bool m_Showing = false;
    bool m_InterstitialLoaded = false;
    bool m_BannerWanted = false;
};

} // namespace Platform
