/*
 * Leads the player into battles and plays them. Campaign and FightInArena start from the hub, tap
 * their way to a fight and hand over to HealAndFight, which gets past the popup and lets
 * Player::Settle see the fight through. Settle calls PlayBattle repeatedly while the combat screen
 * is on top, so each call takes one small step and reads the state of the battle afresh.
 */
#include "engine/canvas/controls/Toggle.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"
#include "playtest/tutorial/Pupil.h"
#include "profile/campaign/ICampaingProgress.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IPlayerSettingsService.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

void PlayBattle(Player& player) {
    constexpr int TopSpeed = 3;
    const GameSettings& settings = GetService<IPlayerSettingsService>()->Settings().GameSettings;
    const std::vector<Ref<SceneObject>> autoBattle = ObjectsAt("Settings/Auto");
    const int battle = GetService<IBattleProgressService>()->Progress().BattlesFought;
    if (Pupil::Lesson()) {
        // The lesson may end before the battle does. Remembering the count of battles fought keeps
        // later calls on the tutorial's way of playing for as long as that count stands.
        player.WasTaught(battle);
    }
    // Where auto-battle is not offered, a regular player fights by hand; a skipper skips all the same.
    if (player.IsTaught(battle) || (autoBattle.empty() && !player.IsSkipper())) {
        Pupil(player.GetGame()).Act();
    } else if (!autoBattle.empty() && autoBattle.front()->GetComponent<Toggle>()->IsOn() == player.IsSkipper()) {
        // Reached when the toggle is off for a regular player or on for a skipper, so the tap
        // brings it to the side that each wants.
        player.TapIfThere("Settings/Auto");
    } else if (settings.GameSpeed < TopSpeed) {
        player.TapIfThere("Settings/Speed");
    } else if (!player.IsSkipper() || !player.TapIfThere("CombatScreen/Skip")) {
        // A regular player just watches for two seconds. A skipper taps Skip, and waits a quarter
        // of a second only if that cannot be tapped.
        player.GetGame().Wait(player.IsSkipper() ? 0.25f : 2);
    }
}

bool HealAndFight(Player& player) {
    const auto hasCome = [] { return TopViewName() == "PreFightPopup" || TopViewName() == "CombatScreen"; };
    // Either view will do, as a fight may open without the popup.
    if (!player.GetGame().RunUntil(hasCome, Game::Patience)) {
        throw Error("no fight came; the top view is " + TopViewName());
    }
    if (TopViewName() == "PreFightPopup") {
        player.TapIfThere("GoldHeal");
        if (!player.TapIfThere("Buttons/Fight")) {
            // Closes the popup that is still open, so that the caller goes on from a screen at
            // rest.
            player.Settle();
            return false;
        }
        player.WaitFor("CombatScreen");
    }
    player.Settle();
    return true;
}

void Campaign(Player& player) {
    constexpr float GrowthForRetry = 1.2f;
    const Ref<ICampaingProgress> campaign = GetService<ICampaingProgress>();
    const std::vector<Level> levels = campaign->GetLevels();
    const auto next = std::ranges::find(levels, 0, [](const Level& each) { return each.Progress.Completed; });
    const float army = ArmyPower();
    // A reference into the game's notes, so that what is assigned after the fight is still known
    // at the next call.
    std::int64_t& armyWanted = player.GetGame().Notes["army for the campaign"];
    player.GoHome();
    // The tap comes last because it acts: it happens only if a level is left and the army has
    // grown enough.
    if (next == levels.end() || army < static_cast<float>(armyWanted) || !player.TapIfThere("BattleScreen/Campaign")) {
        return;
    }
    player.WaitFor("CampaignScreen");
    // The path counts from one: the level at index 2 is Level[3].
    player.Tap(Format("Levels/Level[{0}]", next - levels.begin() + 1));
    player.WaitFor("LevelDetailPopup");
    player.Tap("LevelDetailPopup/Panel/Content/Fight");
    if (HealAndFight(player)) {
        // Asked of the service again, since the copied levels date from before the fight.
        const bool won = campaign->LevelCompletedTimes(next->LevelId) > 0;
        // A defeat with an army of 1000 puts off the next try until it reaches 1200; a win lifts
        // the bar.
        armyWanted = won ? 0 : RoundToInt(army * GrowthForRetry);
        player.Did(Format("{0} level {1} with an army of {2:F0}", won ? "wins" : "loses", next->LevelId, army));
    }
}

void FightInArena(Player& player) {
    player.GoHome();
    const int trophies = GetService<IPlayerDetails>()->Score();
    player.Tap("BattleScreen/Fight");
    if (HealAndFight(player)) {
        player.Did(Format("fights in the arena: {0} to {1} trophies", trophies, GetService<IPlayerDetails>()->Score()));
    }
}

} // namespace Playtest
