#include "profile/opponents/OponentsChoserFactory.h"

#include "battle/spells/HeroSpell.h"
#include "framework/core/extensions/ListExtensions.h"
#include "profile/army/BattleSetup.h"
#include "profile/cards/services/CardUnlocking.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/cards/Fraction.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr int PresetReach = 100; ///< The trophies beyond its range for which a preset stands in.
constexpr int StreakForLevel = 3;
constexpr int HighestCardLevel = 13;

struct LevelRange {
    /// Both ends included.
    int Draw() const { return Clamp(Random::Range(Lowest, Highest + 1), 1, HighestCardLevel); }

    int Lowest = 1;
    int Highest = 1;
};

/// Level 1 for an empty list.
template <class List, class Projection>
LevelRange LevelsOf(const List& list, Projection levelOf) {
    if (list.empty()) {
        return {};
    }
    const auto [lowest, highest] = std::ranges::minmax_element(list, {}, levelOf);
    return {levelOf(*lowest), levelOf(*highest)};
}

/// Its points fall on any stat, also beyond the cap.
std::shared_ptr<CardsPlayerHero> CreateUncappedHero(const Hero& card, int level) {
    const auto hero = CardsPlayerHero::Create(card, level);
    for (int point = 0; point < HeroStat::PointsPerLevel * (level - 1); ++point) {
        hero->AddStat(Random::Range(HeroStat::Attack, HeroStat::Magic + 1));
    }
    return hero;
}

/// The last slot, the first, and then from the last but one downwards.
int PresetPosition(int stackIndex, int slotCount) {
    return stackIndex == 0 ? slotCount - 1 : stackIndex == 1 ? 0 : slotCount - stackIndex;
}

/// The first of a rarity is of the hero's faction, and each further one of a new faction, where the roster allows it.
std::shared_ptr<DoreviUnitTemplate> DrawUnit(std::vector<std::shared_ptr<DoreviUnitTemplate>> units, int rarity,
                                             const Hero& hero, const std::vector<Ref<Fraction>>& usedFractions) {
    std::erase_if(units, [&](const auto& unit) { return unit->Rarity() != rarity; });
    if (units.empty()) {
        throw Error(Format("An opponent's preset asks for rarity {0}, which no unit has.", rarity));
    }
    const auto fitting = Filtered(units, [&](const auto& unit) {
        return usedFractions.empty() ? unit->UnitFraction() == hero.Fraction
                                     : !Contains(usedFractions, unit->UnitFraction());
    });
    return ListExtensions::SelectRandom(fitting.empty() ? units : fitting);
}

} // namespace

void OponentsChoserFactory::Describe(Class<OponentsChoserFactory>& type) {
    type.Field("NewSystemGeneration", &OponentsChoserFactory::m_NewSystemGeneration)
        .Required("CardService", &OponentsChoserFactory::m_CardService)
        .Required("ArenaProgressConfig", &OponentsChoserFactory::m_ArenaProgressConfig)
        .Required("GenerationSetup", &OponentsChoserFactory::m_GenerationSetup)
        .Required("HeroConfig", &OponentsChoserFactory::m_HeroConfig)
        .Field("RandomPower", &OponentsChoserFactory::m_RandomPower)
        .Required("DefaultDorevi", &OponentsChoserFactory::m_DefaultDorevi)
        .Required("RankOponents", &OponentsChoserFactory::m_RankOponents)
        .Field("Modificators", &OponentsChoserFactory::m_Modificators);
}
ENGINE_CLASS(OponentsChoserFactory, Asset);

void OponentsChoserFactory::Initialize(IDoreviGameContext& context) {
    const auto& services = context.ServiceLocator();
    m_PlayerDetails = services.Require<IPlayerDetails>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_PlayerArmy = services.Require<IPlayerArmy>();
    m_PlayerSpellBook = services.Require<IPlayerSpellBook>();
    m_PlayerProgress = services.Require<IBattleProgressService>();
    m_CardUnlocking = services.Require<ICardUnlockingService>();

    const ArmyGeneratorSetup& setup = *m_GenerationSetup;
    const auto random = std::make_shared<EngineRandom>();
    m_Scores = std::make_shared<CardPowerScores>(setup);
    m_HereoGenerator = std::make_unique<OpponentHeroGenerator>(random, HeroStat::PointsPerLevel);
    m_SpellBookGenerator = std::make_unique<OpponentSpellBookGenerator>(random);
    m_ArmyGenerator = std::make_unique<OpponentArmyGenerator>(
        setup.SlotVariance,
        std::make_shared<BezierCurveOpponentArmyCalculator>(setup.BezierP0, setup.BezierP1, setup.BezierP2),
        std::make_shared<StatBasedPowerCalculator>(setup), std::make_shared<UnitSlotDistributionCalculator>(random));
}

GeneratedOponent OponentsChoserFactory::GetMeOpponent() {
    const int presetIndex = PresetIndex();
    return m_NewSystemGeneration ? FromPowerCurve(m_RankOponents.at(presetIndex)) : FromPreset(presetIndex);
}

int OponentsChoserFactory::PresetIndex() const {
    for (const int score : {m_PlayerDetails->Score(), m_PlayerDetails->Score() - PresetReach}) {
        const auto holdsScore = [&](const RankOponentsPreset& preset) { return preset.InRange(score); };
        if (const int index = ListExtensions::IndexOf(m_RankOponents, holdsScore); index >= 0) {
            return index;
        }
    }
    return CountOf(m_RankOponents) - 1;
}

const std::vector<Ref<Hero>>& OponentsChoserFactory::HeroesOf(const RankOponentsPreset& preset) const {
    return (preset.Dorevi && !preset.Dorevi->Dorevi.empty() ? preset.Dorevi : m_DefaultDorevi)->Dorevi;
}

int OponentsChoserFactory::GetLevel() const {
    const BattleProgressState& progress = m_PlayerProgress->Progress();
    const int level = m_PlayerDorevi->PlayerHero()->Level();
    if (progress.LoseStreak >= StreakForLevel) {
        return level - 1;
    }
    return progress.WinnStreak >= StreakForLevel ? level + 1 : level;
}

std::shared_ptr<UnitCardArmy> OponentsChoserFactory::ToArmy(const std::vector<UnitSlotSetup>& slots) const {
    const auto army = std::make_shared<UnitCardArmy>();
    for (const auto& [card, count, level] : slots) {
        army->AddStack(
            std::make_shared<CardUnitStack>(m_CardService->GetUnitTemplate(card->Id(), level), count, count));
    }
    return army;
}

GeneratedOponent OponentsChoserFactory::FromPowerCurve(const RankOponentsPreset& preset) const {
    const int rank = m_PlayerProgress->ArenaRank();
    std::vector<Ref<UnitCard>> cards;
    for (const ArenaRankCards& row : m_CardUnlocking->GetUnlockedCardsToRank(rank + 1)) {
        cards.insert(cards.end(), row.UnitCards.begin(), row.UnitCards.end());
    }
    const auto hero = m_HereoGenerator->GenerateHero(HeroesOf(preset), GetLevel());
    hero->SetUnits(ToArmy(m_ArmyGenerator->GetOpponentArmy(
        m_ArenaProgressConfig->GetRange(rank), m_PlayerDetails->Score(), m_HeroConfig->GetUnitSlotCount(rank), cards)));

    const OponentSpellbookPreset& spells = preset.GetSpellBook();
    const auto [lowest, highest] = LevelsOf(m_PlayerDorevi->PlayerHero()->Spells(),
                                            [](const SpellBook::Entry& spell) { return spell->Stats->Level; });
    hero->SetSpells(m_SpellBookGenerator->GenerateSpellbook(spells.Spells, lowest, highest));
    return {hero, spells.CastChance()};
}

GeneratedOponent OponentsChoserFactory::FromPreset(int presetIndex) const {
    const RankOponentsPreset& preset = m_RankOponents.at(presetIndex);
    const auto hero = CreateUncappedHero(*ListExtensions::SelectRandom(HeroesOf(preset)), GetLevel());
    const float power = TargetPower(presetIndex);
    FillArmy(*hero, preset.GetArmy(), power);
    const OponentSpellbookPreset& spells = preset.GetSpellBook();
    FillSpellbook(*hero, spells);
    return {hero, spells.CastChance()};
}

Vector2 OponentsChoserFactory::GetTolerance() const {
    const BattleProgressState& progress = m_PlayerProgress->Progress();
    const int rank = m_PlayerProgress->ArenaRank();
    const bool isWinning = progress.WinnStreak >= 3;
    if (rank >= 3) {
        return progress.LoseStreak >= 2 ? Vector2(-1000, -100)
               : isWinning              ? Vector2(350, 1500)
                                        : Vector2(-100, rank * 100);
    }
    return progress.LoseStreak >= 1 ? Vector2(-2000, -700) : isWinning ? Vector2(500, 2000) : Vector2(-1500, -100);
}

ArmyPowerModificator OponentsChoserFactory::ModificatorOf(int presetIndex) const {
    const auto* listed = FindIf(m_Modificators, [&](const auto& each) { return each.IsInRange(presetIndex); });
    return listed ? *listed : ArmyPowerModificator{};
}

int OponentsChoserFactory::PresetArmyScoreMin(int presetIndex) const {
    const auto score = static_cast<float>(m_RankOponents.at(presetIndex).ArmyScoreMin);
    return RoundToInt(ModificatorOf(presetIndex).MinModificator * score);
}

int OponentsChoserFactory::ArmyScorePresetMax(int presetIndex) const {
    const auto score = static_cast<float>(m_RankOponents.at(presetIndex).ArmyScoreMax);
    return RoundToInt(ModificatorOf(presetIndex).MaxModificator * score);
}

float OponentsChoserFactory::TargetPower(int presetIndex) const {
    const int low = PresetArmyScoreMin(presetIndex);
    const int high = ArmyScorePresetMax(presetIndex);
    const float base = m_RandomPower ? static_cast<float>(Random::Range(low, high))
                                     : ComputeHeroArmyScore(*m_PlayerDorevi->PlayerHero());
    const Vector2 tolerance = GetTolerance();
    return Clamp(base + Random::Range(tolerance.x, tolerance.y), static_cast<float>(low), static_cast<float>(high));
}

void OponentsChoserFactory::FillArmy(CardsPlayerHero& hero, const OponentArmyPreset& shape, float power) const {
    const float stackPower = power / static_cast<float>(shape.RarityUnits.size());
    const int slotCount = std::max(CountOf(shape.RarityUnits), m_PlayerDorevi->HeroUnitSlots());
    const LevelRange levels = LevelsOf(m_PlayerArmy->GetCardArmy(),
                                       [](const ArmyStackCard& owned) { return owned.Card->CurrentState().Level; });
    const auto units = m_CardService->GetUnitTemplates();

    OrderedMap<int, int> stacksByRarity;
    for (const Ref<GameCardRarity>& rarity : shape.RarityUnits) {
        ++stacksByRarity[rarity->Value];
    }
    int stackIndex = 0;
    for (const auto& [rarity, stacks] : stacksByRarity) {
        std::vector<Ref<Fraction>> usedFractions;
        while (CountOf(usedFractions) < stacks) {
            const auto unit = DrawUnit(units, rarity, *hero.Hero(), usedFractions);
            usedFractions.push_back(unit->UnitFraction());
            // It is sized for a level like the player's, but fights at level 1.
            const float score = ComputeUnitScore(*unit, levels.Draw());
            const int count = score > 0 ? std::max(1, RoundToInt(stackPower / score)) : 1;
            hero.Units()->AddStack(
                std::make_shared<CardUnitStack>(m_CardService->GetUnitTemplate(unit->Id(), 1), count));
            hero.StackPositions[unit->Id()] = PresetPosition(stackIndex++, slotCount);
        }
    }
}

void OponentsChoserFactory::FillSpellbook(CardsPlayerHero& hero, const OponentSpellbookPreset& spells) const {
    const LevelRange levels =
        LevelsOf(m_PlayerSpellBook->GetCardSpellBook(), [](const auto& card) { return card->CurrentState().Level; });
    for (const Ref<HeroSpell>& spell : spells.Spells) {
        hero.Spells().Add(std::make_shared<DynamicHeroSpell>(spell, levels.Draw()));
    }
}

GeneratedOponent OponentsChoserFactory::CreateArmyOpponent(const BattleSetup& battleSetup, const HeroSetup& heroSetup) {
    const bool hasHero = static_cast<bool>(heroSetup.Hero);
    const auto hero = hasHero ? CreateUncappedHero(*heroSetup.Hero, heroSetup.Level)
                              : CardsPlayerHero::Create(*m_DefaultDorevi->EmptyHero);
    if (hasHero) {
        for (const auto& [spell, level] : heroSetup.SpellBook) {
            hero->Spells().Add(std::make_shared<DynamicHeroSpell>(spell, level));
        }
    }

    std::vector<LevelUnitCard> candidates;
    for (const auto& [unit, level, slotCount] : battleSetup.UnitSetup) {
        candidates.insert(candidates.end(), std::max(0, slotCount),
                          {unit->Card, m_ArmyGenerator->GetUnitLevel(level, *unit->Card)});
    }
    hero->SetUnits(ToArmy(m_ArmyGenerator->GetOpponentArmy(battleSetup.Power, CountOf(candidates), candidates, 0)));
    return {hero, heroSetup.CastChance / 100, hasHero};
}

} // namespace Dorevi
