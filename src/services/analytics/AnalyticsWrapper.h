#pragma once

#include "services/analytics/AnalyticsBackends.h"

namespace Dorevi {

struct AfterFightResultEvent;
struct HeroStats;

/// The one way out for the game's events, with a function for each; docs/analytics.md lists them. Their names and those
/// of their parameters are what reports are built on, so they never change.
namespace AnalyticsWrapper {

/// Builds the backends. Events are dropped until then.
void Inicialize(const AttributionSettings& settings);
/// Connects the backends, and reports the start.
void Start();
void TrackSessionStart();

/// The advertising id, or else a hash of the device's own.
std::string GetUserId();

/// Whether events carry the common properties, as they do at first.
void SetAnyEventAllowed(bool allowed);
/// The state of the player, as it is now.
AnalyticsProperties GetAnyEventProperies();

/// A common property replaces a parameter of its name. `overrideProperties` go out alone, in place of both.
/// Without a connection the event is dropped.
void SendEvent(const std::string& eventType, AnalyticsProperties properties = {},
               std::optional<AnalyticsProperties> overrideProperties = {});
void TrackEvent(const std::string& eventName, AnalyticsProperties properties);

/// Goes out without the common properties, and also without a connection.
void TrackRealPayment(const PurchasedProduct& product);

// Heroes and cards
void TrackLevelUp(std::string heroName, std::string heroClass, const HeroStats& stats, int pointsLeft);
/// `stat` is a `HeroStat` number.
void TrackStatChange(std::string heroName, std::string heroClass, int stat, int pointsLeft);
void TrackUpgradeBuy(std::string type, std::string name, int level, Decimal cost);
void TrackSpellUsed(std::string name, int level, int cost);

// Battles and the map
void ReportStartBattle();
void TrackSpellCast(std::string name, int level, int manaCurrent);
void TrackBattleEnd(const AfterFightResultEvent& fight);
void TrackArenaUnlock(std::string arenaName);
void TrackMapEnter(std::string name, bool firstLoad);
void TrackVipUnlock(std::string name);

// Views. Leaving one reports the real time since the last of its kind was opened.
void ReportOpenScreen();
void ReportOpenPopup();
void TrackLeaveScreen(std::string id);
void TrackLeavePopUp(std::string id);

// Chests and quests
void TrackChestGain(std::string type, int slot);
void TrackChestClaim(std::string type, int slot);
void TrackChestUnlock(std::string type, int slot);
void TrackChestUnlockBuy(std::string type, int cost, double secondsLeft);
void TrackQuestCompleted(std::string type);
void TrackQuestClaimed(std::string type);

// The shop
void TrackActionNoCredit(std::string action, std::string currencyType, int value);
void TrackBuyIngameItem(std::string type, int tier, std::string name, std::string currencyType, int count, int cost);
void TrackBuyChest(int tier, std::string name, std::string currency, int cost);
void TrackInAppFailed(std::string productId);

// Ads
void TrackRewardVideo(std::string place, int count, int countGlobal);
void TrackAdImpression(const std::string& type, const std::string& placement);
/// At most once a minute.
void TrackAdBenchmark(std::string place);

// The tutorial, and testers
void TrackTutorialStep(std::string id);
void TrackTutorialComplete(std::string name);
void TrackTester();

} // namespace AnalyticsWrapper
} // namespace Dorevi
