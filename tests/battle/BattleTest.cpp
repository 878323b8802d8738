/*
 * Builds a whole battle for tests to play. The constructor spawns the field and ties it to the
 * test context; Deploy generates unit kinds as content, makes two sides of them and moves the
 * units to the wanted cells; Start also sets the game going. From then on a test runs frames with
 * AwaitOrders and acts through taps, naming units by their index in m_Units.
 */
#include "battle/BattleTest.h"

#include "battle/grid/Arenas.h"
#include "profile/army/PlayerSetup.h"
#include "profile/cards/UnitDefinition.h"
#include "profile/heroes/CardsPlayerHero.h"

using namespace Dorevi;
using namespace Engine;

namespace Testing {

BattleTest::BattleTest() {
    AddAssets("TestArena: {class: ArenaObject, Icon: skin/white, MapBackground: skin/white}");
    m_Machine = Spawn<GridCombatStateMachine>("prefab: battle/Field");
    Step();
    m_Context.Manager.Register(m_Machine.Share());
    m_Context.BringUp();
    // Endings are gathered in a list, so that a test can tell one from several.
    m_Context.Events->Register<CombatEndedEvent>(&m_Context,
                                                 [this](const CombatEndedEvent& end) { m_Endings.push_back(end); });
}

std::shared_ptr<IPlayerSetup> BattleTest::CreateSide(int side, const std::vector<Stack>& stacks) {
    // Any hero of the content will do: its stats are replaced and its level abilities removed, so
    // that results do not hang on which one comes first.
    const auto hero = CardsPlayerHero::Create(*Content::All<Hero>().at(0));
    hero->Hero()->Stats = {.Magic = 5};
    hero->Hero()->LevelBasedAbilities.clear();
    for (const Stack& stack : stacks) {
        // The counter runs on through later deployments, so names and card ids do not repeat: the
        // first kind is TestUnit1 with id 1001, the next TestUnit2 with 1002.
        const std::string name = Format("TestUnit{0}", ++m_KindsMade);
        // Doubled braces stand for literal ones. A default stack gets WalkMovement, AttackMelee
        // and a range of 1; the kind "Ranged" gets RangedMovement, AttackRanged and a range of 10.
        // The card borrows from the first one in the content but drops its abilities.
        AddAssets(Format(R"(
{0}:
  class: UnitDefinition
  Size: {1}
  Movement: {2}Movement
  DeffaultAttack: Attack{3}
  DeffaultDefense: {9}
  Card:
    like: {4}
    Id: {5}
    Abilities: []
    Stats: {{Health: {6}, Movement: {7}, Attack: 0, Defense: 0, Damage: 10, AttackRange: {8}}}
)",
                         name, stack.Size, stack.Kind, stack.Kind == "Ranged" ? "Ranged" : "Melee",
                         Content::All<UnitCard>().at(0)->AssetName(), 1000 + m_KindsMade, stack.Health, stack.Movement,
                         stack.Kind == "Ranged" ? 10 : 1, stack.Defense));
        const Ref<UnitDefinition> kind = Content::Get<UnitDefinition>(name);
        hero->Units()->AddStack(
            std::make_shared<CardUnitStack>(std::make_shared<DoreviUnitTemplate>(*kind, kind->Card, 1), stack.Count));
    }

    const auto player = m_Players.at(side) = std::make_shared<DoreviPlayer>(std::make_shared<DoreviHumanPlayerBrain>());
    player->SetPlayerNumber(side);
    player->SetPlayerHero(hero);
    const auto setup = std::make_shared<CardDoreviPlayerSetup>();
    setup->SetPlayer(player);
    setup->SetUnits(hero->Units());
    setup->SetPersistLoses(true);
    return setup;
}

void BattleTest::Deploy(const std::vector<Stack>& left, const std::vector<Stack>& right) {
    m_Machine->SetupCombat({CreateSide(0, left), CreateSide(1, right)}, Content::Get<ArenaObject>("TestArena"));
    m_Units = m_Machine->Units();
    const CellList& cells = m_Machine->Cells();
    // Frees the whole field first, so that only the cells occupied below count as taken, wherever
    // the setup had put the units.
    SetTaken(cells, false);
    for (std::size_t index = 0; index < m_Units.size(); ++index) {
        // Relies on the machine listing the left side first. With two stacks on the left, index 2
        // is right[0].
        const Stack& stack = index < left.size() ? left[index] : right[index - left.size()];
        m_Units[index]->OnUnitMoved(nullptr, FindCell(cells, stack.Front), {}, false);
        // Asked after the move, so that a large unit marks the cells of its new place.
        SetTaken(m_Units[index]->OccupiedCells(), true);
    }
}

void BattleTest::Start(const std::vector<Stack>& left, const std::vector<Stack>& right) {
    Deploy(left, right);
    m_Machine->StartGame();
}

int BattleTest::AwaitOrders() {
    // Running out of time fails the test but does not stop it; the index then belongs to whichever
    // unit is current.
    EXPECT_TRUE(RunUntil([&] { return m_Players[0]->AwaitsOrders() || m_Players[1]->AwaitsOrders(); }));
    return IndexOf(m_Units, m_Machine->CurrentPlayingUnit());
}

Ref<Cell> BattleTest::At(int column, int row) const {
    return FindCell(m_Machine->Cells(), {column, row});
}

void BattleTest::Strike(const Unit& unit) {
    Tap(unit);
    Tap(unit);
}

std::string Coordinates(const CellList& cells) {
    std::vector<std::string> names;
    for (const Ref<Cell>& cell : cells) {
        // The order of the list is kept, so comparing the text checks the order as well.
        names.push_back(cell->ToString());
    }
    return Join(names, " ");
}

} // namespace Testing
