#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "engine/canvas/controls/Toggle.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"
#include "profile/campaign/ICampaingProgress.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IPlayerSettingsService.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

bool AwaitsOrders(const ICombatStateMachine& battle) {
    return battle.IsHumanPlayerTurn() && battle.CurrentPlayer()->AwaitsOrders();
}

/// The first tap aims, and the second confirms. Tells whether the order was taken.
bool Order(Player& player, const ICombatStateMachine& battle, const Ref<Component>& target) {
    const Ref<IUnit> unit = battle.CurrentPlayingUnit();
    for (int taps = 0; taps < 2; ++taps) {
        if (TouchPoint(*target->GetSceneObject())) {
            player.Tap(target->GetSceneObject());
        }
        if (!AwaitsOrders(battle) || battle.CurrentPlayingUnit() != unit) {
            return true;
        }
    }
    return false;
}

/// Strikes the nearest enemy, or else walks towards it.
void GiveOrders(Player& player, const ICombatStateMachine& battle) {
    const Ref<IUnit> unit = battle.CurrentPlayingUnit();
    UnitList enemies = Filtered(battle.Units(), [](const Ref<IUnit>& each) { return each->PlayerNumber() != 0; });
    SortBy(enemies, [&](const Ref<IUnit>& each) { return each->FrontCell()->GetDistance(unit->FrontCell()); });
    if (enemies.empty() || Order(player, battle, enemies.front()->MonoObject())) {
        return;
    }
    CellList cells = unit->GetAvailableDestinations(battle.Cells());
    SortBy(cells, [&](const Ref<Cell>& each) { return each->GetDistance(enemies.front()->FrontCell()); });
    if (std::ranges::none_of(cells, [&](const Ref<Cell>& each) { return Order(player, battle, each); })) {
        player.TapIfThere("Skip");
    }
}

} // namespace

void PlayBattle(Player& player) {
    constexpr int TopSpeed = 3;
    const Ref<ICombatStateMachine> battle = GetService<ICombatStateMachine>();
    if (GetService<IPlayerSettingsService>()->Settings().GameSettings.GameSpeed < TopSpeed) {
        player.TapIfThere("Settings/Speed");
    }
    if (!AwaitsOrders(*battle)) {
        player.GetGame().Wait(1);
        return;
    }
    const std::vector<Ref<SceneObject>> switches = ObjectsAt("Settings/Auto");
    if (switches.empty()) {
        GiveOrders(player, *battle);
    } else if (!switches.front()->GetComponent<Toggle>()->IsOn()) {
        player.Tap(switches.front());
    }
}

bool HealAndFight(Player& player) {
    const auto hasCome = [] { return TopViewName() == "PreFightPopup" || TopViewName() == "CombatScreen"; };
    if (!player.GetGame().RunUntil(hasCome, Game::Patience)) {
        throw Error("no fight came; the top view is " + TopViewName());
    }
    if (TopViewName() == "PreFightPopup") {
        player.TapIfThere("GoldHeal");
        if (!player.TapIfThere("Buttons/Fight")) {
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
    std::int64_t& armyWanted = player.GetGame().Notes["army for the campaign"];
    player.GoHome();
    if (next == levels.end() || army < static_cast<float>(armyWanted) || !player.TapIfThere("BattleScreen/Campaign")) {
        return;
    }
    player.WaitFor("CampaignScreen");
    player.Tap(Format("Levels/Level[{0}]", next - levels.begin() + 1));
    player.WaitFor("LevelDetailPopup");
    player.Tap("LevelDetailPopup/Panel/Content/Fight");
    if (HealAndFight(player)) {
        const bool won = campaign->LevelCompletedTimes(next->LevelId) > 0;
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
