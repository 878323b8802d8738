#pragma once

#include "engine/Engine.h"

namespace Dorevi::AdsConfig {

/// The setting that holds the application's key with the mediation service.
constexpr const char* APP_KEY = "Ads.AppKey";
constexpr bool DEBUG_ADAPTER = false;
constexpr const char* PLACEMENT_OFFERWALL_DEFAULT = "DefaultOfferWall";

/// As analytics names them.
namespace AdType {
constexpr const char* INTERSTITIAL = "Interstitial";
constexpr const char* REWARDED_VIDEO = "RewardedVideo";
constexpr const char* BANNER = "Banner";
constexpr const char* OFFER_WALL = "OfferWall";
} // namespace AdType

/// Their names are the placements.
enum class InterstitialPlacements { RewardBackfill, AfterFight, ExitApp, NewArena, AfterRewardVideo };
ENGINE_ENUM(InterstitialPlacements, RewardBackfill, AfterFight, ExitApp, NewArena, AfterRewardVideo);

} // namespace Dorevi::AdsConfig
