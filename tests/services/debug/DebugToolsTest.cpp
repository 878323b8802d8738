/*
 * Runs console commands and debug components in a started game and checks their effect through the
 * game's services. Commands need the Debug option, which takes hold with a restart, so the tests
 * call RestartForDebugging before typing them.
 */
#include "platform/CommandConsole.h"
#include "platform/storage/Files.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "support/GameTest.h"

using namespace Engine;

namespace Dorevi {
namespace {

class DebugToolsTest : public Testing::GameTest {
protected:
    static void Type(std::string_view line) { Platform::CommandConsole::Get().Run(line); }

    void RestartForDebugging() {
        m_Options.Debug = true;
        Restart();
    }
};

TEST_F(DebugToolsTest, TheConsoleRefusesWhatItCannotDo) {
    EXPECT_THROW(Type("gold 1"), Error);
    RestartForDebugging();
    // Starts from arena 10, so that the refused 0 and 11 lie just outside the range and the later
    // move to 1 goes downwards.
    Type("move_arena 10");
    for (const char* line : {"move_arena", "move_arena 0", "move_arena 11", "unit_card 9999 1", "unit_card 1 -5",
                             "gold", "gold 1 2", "gems 99999999999", "silver 1"}) {
        EXPECT_THROW(Type(line), ArgumentError) << line;
    }
    EXPECT_FALSE(Service<IDoreviUnitCardService>().IsOwned(9999));
    Type("move_arena 1");
    EXPECT_EQ(Service<IPlayerDetails>().Score(), 40);
    EXPECT_EQ(Service<IBattleProgressService>().ArenaRank(), 1);
}

TEST_F(DebugToolsTest, MaxOutGivesEnoughForEveryUpgrade) {
    RestartForDebugging();
    Type("max_out");
    const auto check = [](auto& cards) {
        EXPECT_TRUE(cards.GetUnOwnedCards().empty());
        for (const auto& card : cards.GeOwnedCards()) {
            // The last upgrade starts one step below the top: with a MaxLevel of 10, the count is
            // compared with what step 9 needs.
            const int lastStep = card->UpgradeDetails().MaxLevel - 1;
            EXPECT_GE(card->CurrentState().Count, cards.GetCardUpgradeDtails(*card, lastStep).CardsNeededForNextLevel);
        }
    };
    check(Service<IDoreviUnitCardService>());
    check(Service<IDoreviSpellCardService>());
}

TEST_F(DebugToolsTest, TheUltimateModeFillsTheCollectionAndTheDumpShowsIt) {
    const auto tools = Spawn(R"(
EngineDebugMode: {UltimateMode: true, Gold: Gold, GoldValue: 777, CardsCount: 3}
DumpPersistenMonos: {Keys: [Currency_Gems, Absent, Currency_Gold]})");
    RunSeconds(1);
    EXPECT_TRUE(Service<IDoreviSpellCardService>().GetUnOwnedCards().empty());

    // Picks the last component, so DumpPersistenMonos has to stay last in the text above.
    Component& dump = *tools->GetComponents<Component>().back();
    dump.GetClass()->FindMethod("DumpLocalPrefs")->Invoke(dump, {});
    // One line per key in the order listed, with nothing for Absent: 50 gems, then the 777 gold
    // set by the debug mode.
    EXPECT_EQ(Platform::Files::Read(Application::DataFolder() / "dump.json", 100), "50\n777\n");
}

} // namespace
} // namespace Dorevi
