/*
 * Shows rewarded videos, interstitials and an offerwall through the mediation service, and works
 * out the height of a banner. `RegisterEvents` comes first for each kind of ad, because results
 * come back through the events it subscribes to. `Show` keeps the caller's callbacks in members,
 * from which the event handlers take them later.
 */
#include "services/ads/AdUnits.h"

#include "engine/render/Screen.h"
#include "framework/core/helpers/CallOnce.h"
#include "services/ads/AdsConfig.h"

#include <thread>

using namespace Engine;
using Zelkra::CallOnce;

namespace Dorevi {

namespace {

constexpr float BaseDensity = 160; ///< Dots per inch at which a banner is not scaled.

} // namespace

void LogInfo(const Object& source, std::string_view caller, std::string_view message) {
    // The hash is cut to 32 bits and serves only to tell threads apart in the log.
    const auto thread = static_cast<std::uint32_t>(std::hash<std::thread::id>()(std::this_thread::get_id()));
    Console::Info(Format("#### thread {0}: {1}.{2}{3}{4}", thread, source.ClassName(), caller,
                         message.empty() ? "" : " --> ", message));
}

bool AdRewardedVideo::IsReady() {
    return !m_Mediation.IsPlacementCapped(Platform::AdMediation::DefaultPlacement) &&
           m_Mediation.IsRewardedVideoAvailable();
}

void AdRewardedVideo::RegisterEvents() {
    // The handler reads the member when the event comes, so one subscription serves the callbacks
    // of every later `Show`.
    m_Mediation.OnRewarded.Subscribe(this, [this] { CallOnce(m_RewardedAction); });
    m_Mediation.OnRewardedVideoFailed.Subscribe(this, [this] { CallOnce(m_FailAction); });
    m_Mediation.OnRewardedVideoClosed.Subscribe(this, m_ClosedAction);
}

void AdRewardedVideo::Show(const std::string& placement, AdCallback rewarded, AdCallback failed) {
    // `IsReady` tests the default placement's cap, so both that one and the requested placement
    // must be below their caps.
    if (m_Mediation.IsPlacementCapped(placement) || !IsReady()) {
        CallOnce(failed);
        return;
    }
    // The callbacks are stored before the video starts, so that they are in place for any event it
    // raises.
    m_RewardedAction = std::move(rewarded);
    m_FailAction = std::move(failed);
    m_Mediation.ShowRewardedVideo(placement);
    OnAdImpression.Raise(AdsConfig::AdType::REWARDED_VIDEO, placement);
}

bool AdInterstitial::IsReady() {
    const bool ready = m_Mediation.IsInterstitialReady();
    // Only every second failed check asks for a load, so that frequent polling does not send a
    // request each time. Checks that find an ad ready are not counted.
    if (!ready && ++m_CheckCounter % 2 == 0) {
        m_Mediation.LoadInterstitial();
    }
    return ready;
}

void AdInterstitial::RegisterEvents() {
    m_Mediation.OnInterstitialClosed.Subscribe(this, [this] {
        // The next ad is requested before the callback runs, so loading is under way whatever the
        // callback does.
        m_Mediation.LoadInterstitial();
        CallOnce(m_AdClosedAction);
    });
    m_Mediation.LoadInterstitial();
}

void AdInterstitial::Show(const std::string& placement, AdCallback closed) {
    if (IsReady() && !m_Mediation.IsPlacementCapped(placement)) {
        m_AdClosedAction = std::move(closed);
        m_Mediation.ShowInterstitial(placement);
        OnAdImpression.Raise(AdsConfig::AdType::INTERSTITIAL, placement);
    }
}

void AdOfferwall::RegisterEvents() {
    m_Mediation.OnOfferwallCredited.Subscribe(this, &AdOfferwall::OnCredited);
}

void AdOfferwall::Show(const std::string& placement) {
    if (IsReady()) {
        m_Mediation.ShowOfferwall(placement);
        OnAdImpression.Raise(AdsConfig::AdType::OFFER_WALL, placement);
    }
}

void AdOfferwall::GetCredits(OfferWallCreditsCallback callback) {
    // There is one slot for a waiting callback: a second call before the answer replaces the
    // first.
    m_GetCreditsAction = std::move(callback);
    m_Mediation.GetOfferwallCredits();
}

void AdOfferwall::OnCredited(const Platform::AdMediation::Values& values) {
    const auto read = [&](const char* key) { return values.contains(key) ? ParseInt(values.at(key)) : std::nullopt; };
    const std::optional<int> credits = read("credits"), total = read("totalCredits");
    // The slot is emptied before the call, so the callback may itself call `GetCredits` without
    // losing the new request. Credits that arrive with nobody waiting are ignored. If either
    // number is missing or unreadable, both are given as 0.
    if (const OfferWallCreditsCallback callback = std::exchange(m_GetCreditsAction, nullptr)) {
        credits&& total ? callback(*credits, *total) : callback(0, 0);
    }
}

// At 320 dots per inch the scale is 2. A screen height of 1920 is above 1440 and gives (90 + 5) *
// 2 = 190, while 1280 gives (50 + 5) * 2 = 110.
int AdBanner::HeightFor(float dotsPerInch, int screenHeight) {
    constexpr int TallScreen = 720, TallBanner = 90, LowBanner = 50, Margin = 5;
    const int scale = RoundToInt(dotsPerInch / BaseDensity);
    return ((screenHeight > TallScreen * scale ? TallBanner : LowBanner) + Margin) * scale;
}

void AdBanner::RegisterEvents() {
    m_Mediation.OnBannerLoaded.Subscribe(
        this, [this](bool loaded) { m_Height = loaded ? HeightFor(BaseDensity, Screen::Height()) : 0; });
    m_Mediation.LoadBanner();
}

} // namespace Dorevi
