// The popups that a player opens most, or that move the most while they are open, and the battle sandbox.

#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

struct Visit {
    const char* Name;
    std::string_view Steps;
};

constexpr std::array s_Visits{
    Visit{"The battle sandbox", R"(
include hub
open SetupScreen
drag Creatures/Zombie One/Army
drag Creatures/Sphinx One/Army
drag Creatures/Yeti One/Army
drag Creatures/Wyvern Two/Army
wait 300ms
)"},
    Visit{"A chest's unlocking", R"(
include hub
chest GoldenChest
chest SilverChest
wait 2s
tap ChestSlots/ChestSlot[1]
wait 1s
tap ChestSlots/ChestSlot[2]
wait-for ChestUnlockPopup
)"},
    // The lid bursts, and the first card flies out.
    Visit{"A chest opening", R"(
include hub
reward GoldenChest
wait-for ChestRewardPopup
wait 1s
tap 960 540
)"},
    Visit{"A quest's rewards", R"(
include arena-one
reward RoyalChest quest
wait-for ChestRewardPopup
)"},
    Visit{"Before a fight", R"(
include arena-one
wound Footman 10
tap BattleScreen/Fight
wait-for PreFightPopup
)"},
    Visit{"A battle's result", R"(
include hub
include win
)"},
    Visit{"A new arena", R"(
include hub
trophies 50
wait-for NewArenaPopup
)"},
    Visit{"A special offer", R"(
include hub
trophies 130
wait-for NewArenaPopup
wait 1s
tap Onward
wait-for SpecialOfferPopup
)"},
    Visit{"A chest in the shop", R"(
include arena-one
tap Tabs/Shop
wait-for ShopScreen
wait 1s
tap ChestTile[3]
wait-for SchopItemDetailPopup
)"},
    Visit{"The settings", R"(
include league
tap TopBar/Content/Settings
wait-for SettingsPopup
)"},
    Visit{"The daily goals", R"(
include arena-one
tap BattleScreen/Goals
wait-for DailyQuestsPopup
)"},
    Visit{"The daily gifts", R"(
include arena-one
tap BattleScreen/Daily
wait-for DailyRewardsPopup
)"},
    Visit{"A level of the campaign", R"(
include arena-one
tap BattleScreen/Campaign
wait-for CampaignScreen
tap Levels/Level[1]
wait-for LevelDetailPopup
)"},
    Visit{"A card's details", R"(
include collection
tap Slot2/UnitCard
tap Shelf/Upgrade
wait-for CardInfoPopup
)"},
};

template <std::size_t Index>
void Open(Game& game) {
    game.Start();
    PlaySteps(game, s_Visits[Index].Steps, s_Visits[Index].Name);
}

template <std::size_t... Indices>
Added AddVisits(std::index_sequence<Indices...>) {
    return Added(BenchScene{s_Visits[Indices].Name, Open<Indices>}...);
}

void OpenFightDetail(Game& game) {
    game.Start();
    Include(game, "collection");
    game.Tap("CardManagmentScreen/Practice");
    game.WaitFor("FightDetailPopup");
}

/// Each plays its steps from a fresh save. The last of them leaves the popup open, or its animation going.
const Added s_AddedVisits = AddVisits(std::make_index_sequence<s_Visits.size()>());
const Added s_FightDetail(BenchScene{"A fight's details", OpenFightDetail});

} // namespace
} // namespace Playtest
