#include "profile/opponents/OpponentGenerators.h"

#include "battle/spells/HeroSpell.h"
#include "framework/core/extensions/ListExtensions.h"
#include "profile/progress/ArenaRanks.h"
#include "roster/cards/SpellCard.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

constexpr int SlotAttempts = 45;
constexpr int DrawsPerStatPoint = 51;

} // namespace

OpponentArmyGenerator::OpponentArmyGenerator(
    float slotVariance, std::shared_ptr<IOpponentArmyPowerCalculator> armyPowerCalculator,
    std::shared_ptr<IUnitPowerCalculator> unitPowerCalculator,
    std::shared_ptr<IUnitSlotDistributionCalculator> slotDistributionCalculator)
    : m_SlotVariance(slotVariance),
      m_ArmyPowerCalculator(std::move(armyPowerCalculator)),
      m_UnitPowerCalculator(std::move(unitPowerCalculator)),
      m_SlotDistributionCalculator(std::move(slotDistributionCalculator)) {}

int OpponentArmyGenerator::GetUnitLevel(int baseLevel, const UnitCard& unit) const {
    return std::max(1, baseLevel - unit.Rarity()->Value + 1);
}

std::vector<UnitSlotSetup>
OpponentArmyGenerator::GetOpponentArmy(const RankProgressDefinition& rankDefinition, int baseScore, int slotCount,
                                       const std::vector<Ref<UnitCard>>& availableCards) const {
    std::vector<LevelUnitCard> candidates;
    for (const Ref<UnitCard>& card : availableCards) {
        candidates.push_back({card, GetUnitLevel(std::max(1, rankDefinition.Rank), *card)});
    }
    const Vector2 scoreRange(rankDefinition.TrophiesFrom, rankDefinition.TrophiesTo);
    const float power = m_ArmyPowerCalculator->Calculate(scoreRange, rankDefinition.OponentRange, baseScore);
    return GetOpponentArmy(power, slotCount, std::move(candidates), m_SlotVariance);
}

std::vector<UnitSlotSetup> OpponentArmyGenerator::GetOpponentArmy(float armyPower, int slotCount,
                                                                  std::vector<LevelUnitCard> availableCards,
                                                                  float slotVariance) const {
    if (availableCards.empty()) {
        throw ArgumentError("An army cannot be generated without cards.");
    }
    return GenerateSlots(m_SlotDistributionCalculator->Calculate(slotCount, armyPower, slotVariance),
                         std::move(availableCards));
}

std::vector<UnitSlotSetup> OpponentArmyGenerator::GenerateSlots(std::vector<float> slotValues,
                                                                std::vector<LevelUnitCard> candidates) const {
    std::vector<UnitSlotSetup> army;
    for (int attempt = 0; attempt < SlotAttempts && !slotValues.empty() && !candidates.empty(); ++attempt) {
        const LevelUnitCard candidate = ListExtensions::PickRandom(candidates);
        const float unitValue = m_UnitPowerCalculator->Calculate(*candidate.Card, candidate.CardLevel);
        const int count = m_SlotDistributionCalculator->CalculateUnitCount(slotValues.back(), unitValue);
        if (count > 0) {
            slotValues.pop_back();
            army.push_back({candidate.Card, count, candidate.CardLevel});
        } else {
            candidates.push_back(candidate);
        }
    }
    if (army.empty()) {
        const auto power = [&](const LevelUnitCard& each) { return m_UnitPowerCalculator->Calculate(*each.Card, 1); };
        army.push_back({std::ranges::min(candidates, {}, power).Card, 1, 1});
    }
    return army;
}

std::shared_ptr<CardsPlayerHero> OpponentHeroGenerator::GenerateHero(const std::vector<Ref<Hero>>& candidates,
                                                                     int atLevel) const {
    const auto hero = CardsPlayerHero::Create(*ListExtensions::SelectRandom(candidates), atLevel);
    int points = m_StatsGainedPerLevel * (atLevel - 1);
    while (points > 0 && SpendPoint(*hero)) {
        --points;
    }
    return hero;
}

bool OpponentHeroGenerator::SpendPoint(CardsPlayerHero& hero) const {
    for (int draw = 0; draw < DrawsPerStatPoint; ++draw) {
        const int stat = m_Random->Range(HeroStat::Attack, HeroStat::Magic + 1);
        if (const auto [value, cap] = hero.GetStat(stat); value < cap) {
            hero.AddStat(stat);
            return true;
        }
    }
    return false;
}

SpellBook OpponentSpellBookGenerator::GenerateSpellbook(const std::vector<Ref<HeroSpell>>& spellsToChose, int levelFrom,
                                                        int levelTo) const {
    SpellBook book;
    for (const Ref<HeroSpell>& spell : spellsToChose) {
        book.Add(std::make_shared<DynamicHeroSpell>(spell, m_Random->Range(levelFrom, levelTo)));
    }
    return book;
}

} // namespace Dorevi
