/*
 * Makes a whole battle out of a number: it seeds the random generator, settles terms that both
 * sides share, and builds each side as a hero with spells, stacks of units and a brain. The random
 * choices come after the seeding, so a draw added, dropped or moved changes the battle that a
 * number stands for. The scores that balance the stacks are also handed to the brains.
 */
#include "playtest/battles/Matchmaker.h"

#include "battle/attacks/BasicAttack.h"
#include "battle/attacks/UnitAttackTypeFactory.h"
#include "battle/brains/AiBrains.h"
#include "battle/defences/UnitDefenseTypeFactory.h"
#include "battle/effects/HeroEffect.h"
#include "battle/grid/Arenas.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/DoreviPlayer.h"
#include "engine/app/Runtime.h"
#include "profile/army/PlayerSetup.h"
#include "profile/cards/UnitDefinition.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "roster/cards/SpellCard.h"

#include <cmath>

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

namespace {

constexpr int HighestLevel = 8;
constexpr int SpellsPerHero = 3;

// Takes the item out of the list too, so that repeated calls give no entry twice. An empty list
// makes at() throw.
template <class T>
T TakeRandom(std::vector<T>& list) {
    const T item = list.at(Random::Range(0, CountOf(list)));
    RemoveFirst(list, item);
    return item;
}

} // namespace

Matchmaker::Matchmaker()
    : m_Units(Content::All<UnitDefinition>()),
      m_Scores(std::make_shared<CardPowerScores>(*Content::Get<ArmyGeneratorSetup>("ArmyGeneration"))) {}

Match Matchmaker::Create(int number, std::optional<int> stacks) const {
    // The seed goes above the lower 32 bits and the number into them, so that neighbouring seeds
    // share no battles: seed 1 and number 5 give 4294967301.
    Random::Seed((Runtime::Current().Options().Seed.value() << 32) + number);
    // The random count is drawn even where stacks is given, as value_or gets its argument ready
    // made, so the level comes out the same either way.
    Terms terms{.Stacks = stacks.value_or(Random::Range(1, MostStacks + 1)),
                .Level = Random::Range(1, HighestLevel + 1)};
    // Enough for a few of even the strongest creature, so that rounding the counts favours nobody.
    for (const Ref<UnitDefinition>& unit : m_Units) {
        terms.StackPower = std::max(terms.StackPower, m_Scores->UnitPower().Calculate(*unit->Card, terms.Level, 1));
    }
    terms.StackPower *= Random::Range(3.0f, 6.0f);

    // The order of the tests matters: 9 is also a multiple of 3, but goes to NonAttacking. Number
    // 3 gives Simple against Simple, 4 Caster against Caster, and 9 Simple against NonAttacking.
    const Brain second = number % 10 == 9 ? Brain::NonAttacking : number % 3 == 0 ? Brain::Simple : Brain::Caster;
    const Brain first = second == Brain::Caster ? Brain::Caster : Brain::Simple;
    const auto arenas = Content::All<ArenaObject>();
    // Side 0 leads off with each unit in turn: with 40 units, battle 43 gives it unit 3. Side 1
    // starts with a random one.
    return {.Sides = {CreateSide(0, first, terms, number % CountOf(m_Units)),
                      CreateSide(1, second, terms, Random::Range(0, CountOf(m_Units)))},
            .Arena = arenas.at(number % CountOf(arenas)),
            .IsFair = second != Brain::NonAttacking};
}

std::shared_ptr<IPlayerSetup> Matchmaker::CreateSide(int side, Brain brain, const Terms& terms, int firstUnit) const {
    const std::shared_ptr<CardsPlayerHero> hero = CreateHero(terms.Level);
    const UnitSlotDistributionCalculator slots(std::make_shared<EngineRandom>());
    std::vector<Ref<UnitDefinition>> unused = m_Units;
    // The first unit is fixed, so it leaves the pool, and no entry gets two stacks. The roster
    // needs at least as many units as there are stacks.
    unused.erase(unused.begin() + firstUnit);
    for (int slot = 0; slot < terms.Stacks; ++slot) {
        const Ref<UnitDefinition> unit = slot == 0 ? m_Units[firstUnit] : TakeRandom(unused);
        const float power = m_Scores->UnitPower().Calculate(*unit->Card, terms.Level);
        const int count = slots.CalculateUnitCount(terms.StackPower, power);
        hero->Units()->AddStack(std::make_shared<CardUnitStack>(CreateTemplate(*unit, terms.Level), count, count));
    }

    const auto player = std::make_shared<DoreviPlayer>(CreateBrain(brain, side));
    player->SetPlayerNumber(side);
    player->SetPlayerHero(hero);
    player->SetHeroEffects(Content::Get<BasicEffects>("HeroEffects"));

    const auto setup = std::make_shared<CardDoreviPlayerSetup>();
    setup->SetPlayer(player);
    setup->SetUnits(hero->Units());
    setup->SetMaxArmySize(MostStacks);
    setup->SetPersistLoses(side == 0);
    // Comes after the loop, as the score is taken from the hero, who must have the stacks by then.
    setup->SetPlayerArmyScore(m_Scores->ComputeHeroArmyScore(*hero));
    return setup;
}

std::shared_ptr<CardsPlayerHero> Matchmaker::CreateHero(int level) const {
    auto cards = Filtered(Content::All<Hero>(), [](const Ref<Hero>& card) { return card->MaxLevel > 1; });
    const std::shared_ptr<CardsPlayerHero> hero = CardsPlayerHero::Create(*TakeRandom(cards), level);
    // Walks the stats by number from Attack to Magic. A hero of level 1 gets nothing on top, one
    // of level 8 gets 7 in each.
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        *hero->Hero()->Stats.Find(stat) += level - 1;
    }
    auto spells = Content::All<HeroSpell>();
    for (int slot = 0; slot < SpellsPerHero; ++slot) {
        hero->Spells().Add(std::make_shared<DynamicHeroSpell>(TakeRandom(spells), Random::Range(1, level + 1)));
    }
    return hero;
}

std::shared_ptr<IPlayerBrain> Matchmaker::CreateBrain(Brain brain, int side) const {
    if (brain == Brain::Simple) {
        return std::make_shared<DoreviSimpleAiPlayerBrain>(m_Scores, side);
    }
    if (brain == Brain::NonAttacking) {
        return std::make_shared<NonAttackingAiBrain>(m_Scores, side);
    }
    return std::make_shared<DoreviSimpleCasterAiBrain>(m_Scores, side);
}

std::shared_ptr<DoreviUnitTemplate> Matchmaker::CreateTemplate(const UnitDefinition& unit, int level) {
    const auto result = std::make_shared<DoreviUnitTemplate>(unit, unit.Card, level);
    // Attack and defence are worked out from the template's current stats, so it has to exist
    // first.
    result->SetSpecialAttack(
        Content::All<UnitAttackTypeFactory>().at(0)->GetAttack(*unit.Card, result->CurrentStats()));
    result->SetSpecialDefense(Content::All<UnitDefenseTypeFactory>().at(0)->GetDefense(result->CurrentStats()));
    return result;
}

} // namespace Playtest
