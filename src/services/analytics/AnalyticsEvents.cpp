/*
 * Builds the game's analytics events, giving each its name and properties, and passes them to
 * SendEvent. The Track functions do the sending, while the Report functions only note a time in
 * s_Stamps. A duration is the difference between such a stamp and the present, so
 * ReportStartBattle, ReportOpenScreen and ReportOpenPopup have to be called before the matching
 * Track function. The property names are plain strings, and whoever reads the events depends on
 * them staying the same.
 */
#include "battle/spells/HeroSpell.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/progress/BattleResult.h"
#include "roster/cards/SpellCard.h"
#include "services/analytics/AnalyticsWrapper.h"

using namespace Engine;

namespace Dorevi::AnalyticsWrapper {
namespace {

/// In real time since launch.
struct Stamps {
    TimeSpan BattleTime;
    TimeSpan OpePopUpTime;
    TimeSpan OpenScreenTime;
    // Unlike the other three, this holds a time still to come: the moment after which the next
    // ad_benchmark may be sent.
    TimeSpan AdbenchmarkAdTime;
};
Global<Stamps> s_Stamps;

// A stamp taken at 12.5 s and read at 20 s gives 7.5. Game pauses do not stop this clock, as it
// runs in real time.
float SecondsSince(TimeSpan stamp) {
    return static_cast<float>((Time::RealSinceStart() - stamp).TotalSeconds());
}

// Serves two events whose numbers mean different things. For level_up the stats are those the hero
// has, while for hero_points_change they are 1 for the stat that was raised and the defaults of
// HeroStats for the others.
void SendHeroEvent(const std::string& event, std::string name, std::string heroClass, const HeroStats& stats,
                   int pointsLeft) {
    SendEvent(event, {{"hero_name", name},
                      {"class", heroClass},
                      {"attack", stats.Attack},
                      {"defense", stats.Defense},
                      {"luck", stats.Luck},
                      {"leadership", stats.Leadership},
                      {"magic", stats.Magic},
                      {"points_left", pointsLeft}});
}

void SendSlotEvent(const std::string& event, std::string type, int slot) {
    // The index is written as it comes, so index 0 becomes "Slot 0". The unit slots in AddSlots
    // add 1 instead.
    SendEvent(event, {{"type", type}, {"place", Format("Slot {0}", slot)}});
}

/// Of the creatures that the side brought.
float ShareOfSurvivors(const PlayerResult& side) {
    int lost = 0, brought = 0;
    for (const auto& unit : side.UnitState) {
        lost += unit->Count();
        brought += unit->StartingCount();
    }
    // With sums of 30 and 100 the result is 1 - 0.3 = 0.7. The casts keep the division from being
    // cut to a whole number, and a side that brought nothing gives 0 instead of dividing by zero.
    return brought == 0 ? 0 : 1 - static_cast<float>(lost) / static_cast<float>(brought);
}

// Adds one property for a placed stack and one for a spell, so the number of properties varies
// with the hero.
void AddSlots(AnalyticsProperties& properties, const CardsPlayerHero& hero) {
    for (const auto& stack : hero.GetArmy()) {
        // A stack whose template has no stored position is left out. Positions count from 0 and
        // names from 1, so position 0 becomes unit_slot_1.
        if (const int* position = hero.StackPositions.Find(stack->UnitTemplate()->Id())) {
            properties[Format("unit_slot_{0}", *position + 1)] = stack->UnitTemplate()->Name();
        }
    }
    int slot = 0;
    for (const auto& entry : hero.Spells()) {
        // Spells are numbered in the order of the list, and the increment before use makes the
        // first one spell_slot_1.
        properties[Format("spell_slot_{0}", ++slot)] = entry->Spell->Card()->CardName.Export();
    }
}

} // namespace

void TrackLevelUp(std::string heroName, std::string heroClass, const HeroStats& stats, int pointsLeft) {
    SendHeroEvent("level_up", heroName, heroClass, stats, pointsLeft);
}

void TrackStatChange(std::string heroName, std::string heroClass, int stat, int pointsLeft) {
    HeroStats change;
    // A stat that HeroStats does not know yields null. The event is then sent all the same,
    // without a raised stat.
    if (int* changed = change.Find(stat)) {
        *changed = 1;
    }
    SendHeroEvent("hero_points_change", heroName, heroClass, change, pointsLeft);
}

void TrackUpgradeBuy(std::string type, std::string name, int level, Decimal cost) {
    SendEvent("spell_used", {{"type", type}, {"name", name}, {"level", level}, {"cost", cost}});
}

void TrackSpellUsed(std::string name, int level, int cost) {
    SendEvent("spell_used", {{"name", name}, {"level", level}, {"cost", cost}});
}

void ReportStartBattle() {
    // Starts the clock for the duration in battle_end. A new battle overwrites the stamp of the
    // one before.
    s_Stamps->BattleTime = Time::RealSinceStart();
}

void TrackSpellCast(std::string name, int level, int manaCurrent) {
    SendEvent("spell_cast", {{"name", name}, {"level", level}, {"mana_current", manaCurrent}});
}

void TrackBattleEnd(const AfterFightResultEvent& fight) {
    // The player is dereferenced below without a check, so the caller has to make sure that it is
    // set. AnalyticsHandler::OnCombatFinshed does so.
    const BattleStatistics& battle = fight.Result.BattleStats;
    AnalyticsProperties properties{{"result", fight.PlayerOneResult.Win ? "Win" : "Lose"},
                                   {"spell_used", battle.SpellsUsed},
                                   {"spell_can_use", true},
                                   {"spell_combinations", CountOf(battle.UsedSpellTypes)},
                                   {"autoplay", battle.AutoFight},
                                   {"game_speed", battle.Speed},
                                   {"army_power_current_percent", ShareOfSurvivors(fight.PlayerOneResult)},
                                   {"army_power", fight.PlayerOneResult.PlayerArmyScore},
                                   {"enemy_power", fight.PlayerTwoResult.PlayerArmyScore},
                                   {"duration", SecondsSince(s_Stamps->BattleTime)},
                                   {"moves", battle.Turns},
                                   {"hero_name", battle.Player->Name()},
                                   {"hero_level", battle.Player->Level()},
                                   {"battle_source", EnumName(fight.Result.Source)}};
    // The slots have to be added before the send, which moves the map away.
    AddSlots(properties, *battle.Player);
    SendEvent("battle_end", std::move(properties));
}

void TrackArenaUnlock(std::string arenaName) {
    SendEvent("arena_unlock", {{"arena_name", arenaName}});
}

void TrackMapEnter(std::string name, bool firstLoad) {
    // Both cases share one event and differ in type: "first open" for the first load, "open" for
    // later ones.
    SendEvent("enter_map", {{"name", name}, {"type", firstLoad ? "first open" : "open"}});
}

void TrackVipUnlock(std::string name) {
    SendEvent("vip_unlock", {{"name", name}});
}

void ReportOpenScreen() {
    // Screens and popups have separate stamps, so opening a popup does not disturb the time noted
    // for a screen.
    s_Stamps->OpenScreenTime = Time::RealSinceStart();
}

void ReportOpenPopup() {
    s_Stamps->OpePopUpTime = Time::RealSinceStart();
}

void TrackLeaveScreen(std::string id) {
    SendEvent("leave_screen", {{"id", id}, {"time", SecondsSince(s_Stamps->OpenScreenTime)}});
}

void TrackLeavePopUp(std::string id) {
    SendEvent("leave_pop_up", {{"id", id}, {"time", SecondsSince(s_Stamps->OpePopUpTime)}});
}

void TrackChestGain(std::string type, int slot) {
    SendSlotEvent("chest_gain", type, slot);
}

void TrackChestClaim(std::string type, int slot) {
    SendSlotEvent("chest_claim", type, slot);
}

void TrackChestUnlock(std::string type, int slot) {
    SendSlotEvent("chest_unlock", type, slot);
}

void TrackChestUnlockBuy(std::string type, int cost, double secondsLeft) {
    // The time left is in seconds and may have a fraction.
    SendEvent("buy_speed_up", {{"type", type}, {"cost", cost}, {"time_left", secondsLeft}});
}

void TrackQuestCompleted(std::string type) {
    SendEvent("quest_completed", {{"type", type}});
}

void TrackQuestClaimed(std::string type) {
    SendEvent("quest_claim", {{"type", type}});
}

void TrackActionNoCredit(std::string action, std::string currencyType, int value) {
    SendEvent("action_no_credit", {{"action", action}, {"currency_type", currencyType}, {"value", value}});
}

void TrackBuyIngameItem(std::string type, int tier, std::string name, std::string currencyType, int count, int cost) {
    SendEvent("buy_game_item", {{"type", type},
                                {"tier", tier},
                                {"name", name},
                                {"currency_type", currencyType},
                                {"count", count},
                                {"cost", cost}});
}

void TrackBuyChest(int tier, std::string name, std::string currency, int cost) {
    SendEvent("buy_chest", {{"tier", tier}, {"name", name}, {"currency", currency}, {"cost", cost}});
}

void TrackInAppFailed(std::string productId) {
    SendEvent("purchase_failed", {{"product_id", productId}});
}

void TrackRewardVideo(std::string place, int count, int countGlobal) {
    // The first count is for this place alone and the second is the sum over the places. The
    // caller keeps both.
    SendEvent("rewarded_video", {{"place", place}, {"count", count}, {"count_global", countGlobal}});
}

void TrackAdImpression(const std::string& type, const std::string& placement) {
    SendEvent("adImpression", {{"type", type}, {"placement", placement}});
}

void TrackAdBenchmark(std::string place) {
    if (const TimeSpan now = Time::RealSinceStart(); now > s_Stamps->AdbenchmarkAdTime) {
        // At most one event goes out in 60 seconds. One sent at 100 s moves the stamp to 160 s,
        // and calls up to and including 160 s are dropped without moving it further.
        s_Stamps->AdbenchmarkAdTime = now + TimeSpan::FromSeconds(60);
        SendEvent("ad_benchmark", {{"place", place}});
    }
}

void TrackTutorialStep(std::string id) {
    SendEvent("tutorial_step", {{"id", id}});
}

void TrackTutorialComplete(std::string name) {
    SendEvent("tutorial_complete", {{"name", name}});
}

void TrackTester() {
    // The same id is given to the mediation service by AdsService::OnStart.
    SendEvent("tester", {{"uid", GetUserId()}});
}

} // namespace Dorevi::AnalyticsWrapper
