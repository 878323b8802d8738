#pragma once

#include "framework/ads/IAdEventRequest.h"
#include "platform/commerce/AdMediation.h"

// One unit for each format of ad. A unit hears of the mediation service's results for as long as it lives.

namespace Dorevi {

using AdCallback = std::function<void()>;

/// Writes a debug line that names the thread, for a part of the ads service that the mediation service has called.
void LogInfo(const Engine::Object& source, std::string_view caller, std::string_view message = {});

class AdUnit : public Engine::Object {
public:
    virtual bool IsReady() = 0;
    virtual void RegisterEvents() = 0;

    /// An ad is being shown: its type, of `AdsConfig::AdType`, and its placement.
    static inline Engine::StaticEvent<const std::string&, const std::string&> OnAdImpression;

protected:
    Platform::AdMediation& m_Mediation = Platform::AdMediation::Get();
};

class AdRewardedVideo final : public AdUnit {
public:
    explicit AdRewardedVideo(AdCallback closed) : m_ClosedAction(std::move(closed)) {}

    bool IsReady() override;
    void RegisterEvents() override;
    /// `rewarded` may follow the closing.
    void Show(const std::string& placement, AdCallback rewarded, AdCallback failed);

private:
    AdCallback m_ClosedAction;
    AdCallback m_RewardedAction;
    AdCallback m_FailAction;
};

class AdInterstitial final : public AdUnit {
public:
    /// Every second "no" asks for another to be loaded.
    bool IsReady() override;
    /// Also loads the first.
    void RegisterEvents() override;
    /// `closed` is never called if nothing is shown.
    void Show(const std::string& placement, AdCallback closed = {});

private:
    int m_CheckCounter = 0;
    AdCallback m_AdClosedAction;
};

class AdOfferwall final : public AdUnit {
public:
    bool IsReady() override { return m_Mediation.IsOfferwallAvailable(); }
    void RegisterEvents() override;
    void Show(const std::string& placement);
    /// Credits that cannot be read count as 0 of 0.
    void GetCredits(OfferWallCreditsCallback callback);

private:
    void OnCredited(const Platform::AdMediation::Values& values);

    OfferWallCreditsCallback m_GetCreditsAction;
};

/// Along the lower edge, at the height that suits the screen. It only exists while ads are enabled.
class AdBanner final : public AdUnit {
public:
    /// In pixels, with its margin.
    static int HeightFor(float dotsPerInch, int screenHeight);

    bool IsReady() override { return true; }
    /// Also loads it.
    void RegisterEvents() override;
    void Hide() { m_Mediation.HideBanner(); }
    /// 0 until it has loaded.
    int Height() const { return m_Height; }

private:
    int m_Height = 0;
};

} // namespace Dorevi
