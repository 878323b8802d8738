#include "battle/brains/AiBrains.h"
#include "battle/brains/IPowerCalculatorService.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "battle/units/IUnitTemplate.h"
#include "bootstrap/Launch.h"
#include "engine/render/Renderer.h"
#include "profile/progress/IBattleService.h"
#include "roster/cards/SpellCard.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace Dorevi {
namespace {

/// A new player's first arena fight, with the computer on both sides, each time in a game of its own on a fresh save:
/// without a picture, as the computer plays its battles and careers, or drawn in an offscreen window, as a player's
/// game shows it.
class HeadlessBattleTest : public Testing::GameTest {
protected:
    static constexpr float LongestBattle = 600; ///< In seconds.

    struct Fought {
        /// A line for each play, hit, wait, death and cast, after the number of frames from the battle's start to it,
        /// and last the round in which it ended, who won and what each stack lost.
        std::vector<std::string> Record;
        std::int64_t FramesDrawn = 0; ///< While it lasted.
    };

    void SetUp() override {}
    ~HeadlessBattleTest() override { m_Runtime.reset(); } // before its window

    Fought Fight(bool drawn) {
        Launch(drawn);
        Fought fought;
        std::int64_t start = 0;
        const auto note = [&](const std::string& line) {
            fought.Record.push_back(Format("{0}: {1}", Time::FrameCount() - start, line));
        };
        Object witness; // lets go of the handlers below when this ends
        Service<Zelkra::IEventAggregator>().Register<CombatStartedEvent>(
            &witness, [&](const CombatStartedEvent&) { start = Time::FrameCount(); });
        const auto& endings = Heard<CombatEndedEvent>();
        ICombatStateMachine& machine = Service<ICombatStateMachine>();
        machine.UnitChanged.Subscribe(&witness, [&] {
            const Ref<IUnit> unit = machine.CurrentPlayingUnit();
            note(Format("round {0}: {1} x {2} at {3}", machine.CurrentTurn(), unit->UnitStackCount(),
                        unit->Identification(), unit->FrontCell()->ToString()));
        });
        machine.UnitAttcaked.Subscribe(&witness, [&](const AttackEventArgs& hit) {
            note(Format("{0} is hit: {1}", hit.Defender->Identification(), hit.Damage.ToString()));
        });
        machine.UnitPassed.Subscribe(&witness, [&](const UnitPassedParams& passed) {
            note(Format("{0} waits until {1}", passed.Unit->Identification(), passed.Index));
        });
        machine.UnitDied.Subscribe(&witness, [&](const Ref<IUnit>& unit) { note(unit->Identification() + " dies"); });
        machine.SpellCast.Subscribe(&witness, [&](const HeroSpellCastArgs& cast) {
            note(Format("player {0} casts {1}", cast.Hero->PlayerNumber(), cast.Spell->Spell->AssetName()));
        });

        // How long the launch took on the real clock may change how many numbers it drew; the fight follows from the
        // seed alone.
        Random::Seed(*m_Options.Seed);
        const std::int64_t framesDrawn = drawn ? Runtime::Find<Renderer>()->FramesDrawn() : 0;
        const Task<> fight = Service<IBattleService>().StartFight(0, BattleSource::Arena);
        // The player's side goes to the computer once it first waits for orders, as when the player lets it fight.
        bool handedOver = false;
        const auto isOver = [&] {
            if (!handedOver && machine.IsHumanPlayerTurn() && machine.CurrentPlayer()->AwaitsOrders()) {
                const auto& services = IDoreviGameContext::Instance()->ServiceLocator();
                machine.ReplacePlayer(
                    std::make_shared<DoreviSimpleCasterAiBrain>(services.Require<IPowerCalculatorService>(), 0), 0);
                handedOver = true;
            }
            return !endings.empty();
        };
        if (!RunUntil(isOver, LongestBattle)) {
            ADD_FAILURE() << "The battle never ended.";
            return fought;
        }
        fought.FramesDrawn = drawn ? Runtime::Find<Renderer>()->FramesDrawn() - framesDrawn : 0;
        note(Format("over in round {0}", machine.CurrentTurn()));
        for (const PlayerResult* side : {&endings[0].PlayerOneResult, &endings[0].PlayerTwoResult}) {
            std::string losses;
            for (const auto& stack : side->UnitState) {
                losses += Format(" {0}/{1} {2}", stack->Count(), stack->StartingCount(), stack->UnitTemplate()->Name());
            }
            note(Format("{0}, lost{1}", side->Win ? "won" : "beaten", losses));
        }
        return fought;
    }

    /// A player's launch in a window, or a game without one.
    void Launch(bool drawn) {
        m_Runtime.reset();
        m_Window.reset();
        m_Options.DataFolder = m_Root / (drawn ? "drawn" : "headless");
        m_Options.Headless = !drawn;
        const auto countTutorialsDone = [] { Platform::Settings::Get().Override("Tutorial.CountAsDone", 1); };
        if (drawn) {
            WindowedGame game = LaunchInWindow(Window::Kind::Offscreen, m_Options, countTutorialsDone);
            m_Window = std::move(game.Window);
            m_Runtime = std::move(game.Runtime);
        } else {
            m_Runtime = Dorevi::Launch(m_Options);
            countTutorialsDone();
            Scenes::Load(FirstScene);
        }
        AwaitRunning();
    }

    const std::filesystem::path m_Root = m_Options.DataFolder;
    std::unique_ptr<Window> m_Window;
};

TEST_F(HeadlessBattleTest, EndsAsTheDrawnOneWithTheSameSeed) {
    const Fought drawn = Fight(true);
    ASSERT_THAT(drawn.Record, Contains(HasSubstr("is hit")));
    ASSERT_THAT(drawn.Record, Contains(HasSubstr("won")));
    // Each frame of the battle changes the picture.
    EXPECT_GE(drawn.FramesDrawn, std::stoi(drawn.Record.back()));

    const std::vector<std::string> headless = Fight(false).Record;
    const auto [ours, theirs] = std::ranges::mismatch(headless, drawn.Record);
    EXPECT_TRUE(ours == headless.end() && theirs == drawn.Record.end())
        << "From line " << ours - headless.begin() << " on, headless: " << (ours == headless.end() ? "(none)" : *ours)
        << "\n  drawn: " << (theirs == drawn.Record.end() ? "(none)" : *theirs);
}

} // namespace
} // namespace Dorevi
