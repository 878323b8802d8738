/*
 * Plays the part of an ad network with timed placeholder sheets. `Init` must succeed before
 * anything counts as available, and `m_Showing` marks the time a sheet is up, so that no other ad
 * is offered meanwhile. Results reach the game through events, while the offer wall's day and
 * credits lie in the local store and so outlast the run.
 */
#include "platform/commerce/AdMediation.h"

#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "platform/commerce/Placeholder.h"
#include "platform/storage/LocalStore.h"

using namespace Engine;

namespace Platform {

namespace {

constexpr float VideoSeconds = 3;
constexpr float InterstitialSeconds = 1.5f;
constexpr float OfferSeconds = 3;
constexpr int OfferCredits = 5;

// Keys of the local store.
constexpr const char* OfferDayKey = "Offerwall.LastDay";
constexpr const char* UnreportedKey = "Offerwall.Credits";
constexpr const char* TotalKey = "Offerwall.TotalCredits";

int Today() {
    // Whole days in UTC. The division drops the time of day, so two moments of one day give the
    // same number.
    return static_cast<int>((Time::UtcNow() - DateTime()).Ticks / TimeSpan::FromDays(1).Ticks);
}

// Without a label the sheet completes by itself after `seconds`; with one it waits for the
// player's tap. A kind of "Video" takes the texts "Ads/Video" and "Ads/VideoText".
Task<bool> ShowSheet(const std::string& kind, float seconds, std::string confirmLabel = {}) {
    return Placeholder::Get().Show({.Title = Localization::Get("Ads/" + kind),
                                    .Text = Localization::Get("Ads/" + kind + "Text"),
                                    .ConfirmLabel = std::move(confirmLabel),
                                    .Seconds = seconds});
}

} // namespace

Task<> AdMediation::Init(std::string appKey) {
    m_Account.AppKey = std::move(appKey);
    m_Connected = co_await Reach() && !m_Account.AppKey.empty();
}

void AdMediation::ValidateIntegration() const {
    if (m_Account.AppKey.empty() || m_Account.UserId.empty()) {
        Console::Warning("The ad network needs an application key and a user id.");
    }
}

Task<> AdMediation::ShowRewardedVideo(std::string placement) {
    m_Showing = true;
    const bool started = co_await Reach();
    // If the service fails, no sheet is shown. The events then differ: a watched video raises
    // rewarded and closed, a cancelled one closed alone, and an unreachable service failed alone.
    const bool watched = started && co_await ShowSheet("Video", VideoSeconds);
    // Cleared before the events, so that their handlers can already find the next ad available.
    m_Showing = false;
    if (watched) {
        OnRewarded.Raise();
    }
    (started ? OnRewardedVideoClosed : OnRewardedVideoFailed).Raise();
}

Task<> AdMediation::LoadInterstitial() {
    m_InterstitialLoaded = co_await Reach();
}

Task<> AdMediation::ShowInterstitial(std::string placement) {
    // Used up as soon as it is shown, so the next one needs another `LoadInterstitial`.
    m_InterstitialLoaded = false;
    m_Showing = true;
    co_await ShowSheet("Interstitial", InterstitialSeconds);
    m_Showing = false;
    OnInterstitialClosed.Raise();
}

bool AdMediation::IsOfferwallAvailable() const {
    return IsFree() && LocalStore::Get().GetInt(OfferDayKey) < Today();
}

Task<> AdMediation::ShowOfferwall(std::string placement) {
    m_Showing = true;
    const bool done = co_await ShowSheet("Offerwall", OfferSeconds, Localization::Get("Ads/CompleteOffer"));
    m_Showing = false;
    if (done) {
        LocalStore& store = LocalStore::Get();
        store.SetInt(OfferDayKey, Today());
        // Two sums run side by side: this one until it is reported, the other for good. From 10
        // and 25, an offer leads to 15 and 30.
        store.SetInt(UnreportedKey, store.GetInt(UnreportedKey) + OfferCredits);
        store.SetInt(TotalKey, store.GetInt(TotalKey) + OfferCredits);
    }
}

Task<> AdMediation::GetOfferwallCredits() {
    if (co_await Reach()) {
        LocalStore& store = LocalStore::Get();
        // The texts are made before the key is deleted, and it is deleted before the event, so the
        // same credits are not reported twice.
        const Values credits{{"credits", std::to_string(store.GetInt(UnreportedKey))},
                             {"totalCredits", std::to_string(store.GetInt(TotalKey))}};
        store.DeleteKey(UnreportedKey);
        OnOfferwallCredited.Raise(credits);
    }
}

Task<> AdMediation::LoadBanner() {
    m_BannerWanted = true;
    const bool loaded = co_await Reach();
    // `HideBanner` may have been called during the wait; then nobody is told of the banner.
    if (m_BannerWanted) {
        OnBannerLoaded.Raise(loaded);
    }
}

void AdMediation::Reset() {
    // The account, the capped placements and the pause stay as they were. Ads are unavailable
    // until `Init` connects again.
    m_Connected = m_Showing = m_InterstitialLoaded = m_BannerWanted = false;
}

} // namespace Platform
