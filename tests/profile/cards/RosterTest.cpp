/*
 * Runs the game from its first scene and checks both the rules of the card services and the
 * shipped data: unit strength, the ladder, the unlock lists and the starting cards. Boot waits
 * until the game runs and then fetches the services, which a test has to repeat after Relaunch.
 * Where a rule needs a case of its own, the test adds small assets or alters a loaded card before
 * it asks.
 */
#include "battle/attacks/UnitAttackType.h"
#include "battle/defences/UnitDefenseType.h"
#include "battle/grid/Arenas.h"
#include "battle/spells/HeroSpell.h"
#include "battle/units/UnitTemplate.h"
#include "engine/render/Sprite.h"
#include "profile/army/UnitConfigurations.h"
#include "profile/cards/services/CardUnlocking.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/heroes/HeroCardsService.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/heroes/PlayerHero.h"
#include "profile/opponents/PowerCalculators.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/cards/UnitType.h"
#include "support/EngineTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

/// The shipped cards in the running game.
class RosterTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        Boot();
        m_Configuration = Content::Get<ScriptableConfiguration>("Configuration");
    }
    void Boot() {
        Scenes::Load("First");
        // The services are fetched from a running game, so frames have to pass until the context
        // exists and reports GameRunning.
        ASSERT_TRUE(RunUntil([] {
            const auto context = IDoreviGameContext::Instance();
            return context && context->GameRunning();
        }));
        m_Units = GetService<IDoreviUnitCardService>();
        m_Spells = GetService<IDoreviSpellCardService>();
    }

    Ref<ScriptableConfiguration> m_Configuration;
    Ref<IDoreviUnitCardService> m_Units;
    Ref<IDoreviSpellCardService> m_Spells;
};

TEST_F(RosterTest, CardsGainedInTheGameSurviveARestart) {
    // Ids are kept instead of card objects, because a plain number still holds after Relaunch.
    const int lancer = Content::Get<UnitCard>("Lancer")->Id();
    const int roots = Content::Get<SpellCard>("Roots")->Id();
    // A card that is not owned still yields a template, at level 1.
    EXPECT_EQ(m_Units->GetPlayerUnitTemplate(lancer)->Level(), 1);
    EXPECT_FALSE(m_Units->IsOwned(lancer));

    m_Units->AddDoreviCard(lancer, 50);
    m_Units->UpgradeDoreviCard(*m_Units->GetDoreviCard(lancer));
    m_Spells->AddDoreviCard(roots, 5);
    // Taken before the upgrade, so its lower cost afterwards shows that the entry follows the
    // store and is no snapshot.
    const auto entry = m_Spells->GetHeroSpell(roots);
    const int costBefore = entry->ManaCost();
    m_Spells->UpgradeDoreviCard(*m_Spells->GetDoreviCard(roots));
    EXPECT_LT(entry->ManaCost(), costBefore);

    Relaunch();
    Boot();
    EXPECT_EQ(m_Units->GetPlayerUnitTemplate(lancer)->Level(), 2);
    EXPECT_EQ(m_Spells->GetHeroSpell(roots)->Stats->Level, 2);
    // Owned cards can be found again whatever their rank, and come after the new ones.
    EXPECT_EQ(m_Units->GetUnlockedCards().back()->Id(), lancer);
}

TEST_F(RosterTest, EveryUnitFightsAtEveryLevelAndTogetherTheyUseEveryBehaviour) {
    std::vector<ClassRef> used;
    for (const Ref<UnitCard>& card : m_Units->GetAllCards()) {
        const int maxLevel = m_Units->GetCardUpgradeDtails(*card, 1).MaxLevel;
        for (int level = 1; level <= maxLevel; ++level) {
            const auto unit = m_Units->GetUnitTemplate(card->Id(), level);
            ASSERT_EQ(unit->CurrentStats().Level, level) << card->AssetName();
            ASSERT_TRUE(unit->UnitAttack() && unit->UnitDefense() && unit->UnitSkin().UnitSprite) << card->AssetName();
            EXPECT_GT(m_Configuration->UnitConfig->GetHealTime(*unit), 0);
            EXPECT_GT(m_Configuration->UnitConfig->GetHealCost(*unit), 0);
            for (const UnitAbilityStats& ability : unit->CurrentStats().Abilities) {
                EXPECT_FALSE(ability.Description().empty());
            }
            used.emplace_back(unit->UnitAttack()->GetClass());
            used.emplace_back(unit->UnitDefense()->GetClass());
        }
    }
    for (const ClassRef kind : ClassInfo::All()) {
        if (kind.IsA(ClassRef::Of<UnitAttackType>()) || kind.IsA(ClassRef::Of<UnitDefenseType>())) {
            // A base class counts as used when a class derived from it is, since IsA holds for
            // both. A new behaviour that no unit has fails here.
            EXPECT_TRUE(std::ranges::any_of(used, [&](ClassRef each) { return each.IsA(kind); })) << kind.Name();
        }
    }
}

TEST_F(RosterTest, RefreshingReplacesOnlyTheBehaviours) {
    const auto werewolf = m_Units->GetUnitTemplate(Content::Get<UnitCard>("Werewolf")->Id(), 4);
    const Ref<UnitAttackType> before = werewolf->UnitAttack();
    m_Units->RefreshUnitTemplate(werewolf);
    // The Ref turns empty because the refresh destroyed the attack it pointed to. The template
    // itself stays the same object and keeps its level, so its holders need not fetch it again.
    EXPECT_FALSE(before);
    EXPECT_EQ(werewolf->UnitAttack()->ClassName(), "DoubleMeleeAttack");
    EXPECT_EQ(werewolf->Level(), 4);
}

TEST_F(RosterTest, UnitsLieOnThePowerCurve) {
    // Expected strength at level 1, indexed by the rarity's Value minus 1; at() throws for a Value
    // outside 1 to 7.
    const std::array<float, 7> strengthByRarity{20, 28, 44, 75, 140, 250, 420};
    const StatBasedPowerCalculator power(*Content::Get<ArmyGeneratorSetup>("ArmyGeneration"));
    for (const Ref<UnitCard>& card : m_Units->GetAllCards()) {
        for (int level = 1; level <= CountOf(card->GetLevelAttributes()); ++level) {
            // Strength grows per level by 12.2% of its first value. A card of rarity Value 1 at
            // level 3 should have 20 * 1.244 = 24.88, so with 8% of play the root of its power
            // lies between about 22.9 and 26.9.
            const float curve = strengthByRarity.at(card->Rarity()->Value - 1) * (1 + 0.122f * (level - 1));
            EXPECT_NEAR(std::sqrt(power.Calculate(*card, level)) / curve, 1, 0.08) << card->AssetName() << level;
        }
    }
}

TEST_F(RosterTest, TheLadderHasNoGapsAndUnlocksEveryCardOnce) {
    const auto unlocking = GetService<ICardUnlockingService>();
    const auto arenas = Content::Get<ArenaObjectRepository>("Arenas");
    // Holds the identities of listed cards, repeats included, so a count of 1 rules out both a
    // card left out and one listed twice.
    std::multiset<const void*> listed;
    int trophies = 0;
    for (const RankProgressDefinition& row : m_Configuration->ArenaConfig()->RanksDefinition) {
        // exchange hands back the previous row's TrophiesTo while it stores this one's, so each
        // row must start where the last one ended, and the first at 0.
        EXPECT_EQ(row.TrophiesFrom, std::exchange(trophies, row.TrophiesTo));
        EXPECT_EQ(arenas->GetObject(row.Rank)->Id(), row.Rank);
        // Compares the rank of the row that came back, which would differ if the lookup had fallen
        // back to another row.
        EXPECT_EQ(m_Configuration->HeroConfig()->GetRankSlotConfig(row.Rank).Rank, row.Rank);
        const ArenaRankCards* unlocks = unlocking->GetRankUnlocks(row.Rank);
        ASSERT_TRUE(unlocks) << row.Rank;
        const auto list = [&](const auto& cards) {
            std::ranges::transform(cards, std::inserter(listed, listed.end()), &RefBase::Identity);
        };
        list(unlocks->UnitCards);
        list(unlocks->SpellCards);
        list(unlocks->HeroCards);
    }

    // Healing timers and ability conditions tell units apart by name, and the roster tells heroes apart by id.
    const auto expectListedOnce = [&](const auto& cards, auto identify) {
        // decltype does not evaluate front(), so an empty list does no harm here.
        std::set<decltype(identify(cards.front()))> seen;
        for (const auto& card : cards) {
            EXPECT_EQ(listed.count(card.Identity()), 1u) << card->AssetName();
            // second is false when an earlier card gave the same value.
            EXPECT_TRUE(seen.insert(identify(card)).second) << card->AssetName();
        }
    };
    expectListedOnce(m_Units->GetAllCards(), [](const auto& card) { return card->Name(); });
    expectListedOnce(Content::All<HeroSpell>(), [](const auto& spell) { return spell->Icon()->AssetName(); });
    expectListedOnce(unlocking->GetAllDoreviCards(), [](const auto& hero) { return hero->Id(); });
}

// A roster with one hero for services that ask what the player owns. PlayerHero takes the front
// without a check, which holds because the constructor puts one hero in and no method changes the
// list.
class OneHeroRoster final : public virtual IPlayerDorevi {
public:
    explicit OneHeroRoster(const Hero& card) : m_Heroes{CardsPlayerHero::Create(card)} {}

    const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerDorevi() const override { return m_Heroes; }
    std::shared_ptr<CardsPlayerHero> PlayerHero() const override { return m_Heroes.front(); }
    int HeroUnitSlots() const override { return 0; }
    int HeroSpellSlots() const override { return 0; }
    void AddUnitToHero(int, int) override {}
    void RemoveUnitFromHero(int) override {}
    void AddHeroExperience(int) override {}
    void ChangeHero(std::shared_ptr<CardsPlayerHero>) override {}
    void AddHero(const Hero&) override {}
    std::vector<ArmyStackCard> GetHeroCardArmy() const override { return {}; }
    std::vector<std::shared_ptr<DoreviSpellCard>> GetHeroCardSpellBook() const override { return {}; }

private:
    std::vector<std::shared_ptr<CardsPlayerHero>> m_Heroes;
};

TEST_F(RosterTest, MissingHeroesAreListedByFactionAndRarity) {
    GetService<IBattleProgressService>()->SetMigratedRank(2);
    // Puts Aurelia and Aldric in one faction, so the order between them cannot come from the
    // faction alone. This has to happen before the list is asked for.
    Content::Get<Hero>("Aurelia")->Fraction = Content::Get<Hero>("Aldric")->Fraction;
    const OneHeroRoster roster(*Content::Get<Hero>("Sylvara"));

    std::vector<std::tuple<std::string, int, bool>> missing;
    for (const UnOwnedDoreviCard& entry : GetService<IHeroCardsService>()->GetUnOwnedCards(roster)) {
        missing.emplace_back(entry.Card->Name(), entry.UnlockRank, entry.Unlocked);
    }
    // Compares the first four entries. With rank 2 reached, ranks 0 and 2 are unlocked while 3 and
    // 10 are not.
    missing.resize(4);
    EXPECT_EQ(missing, (decltype(missing){
                           {"Aldric", 0, true}, {"Aurelia", 10, false}, {"Brannoc", 2, true}, {"Nerith", 3, false}}));
}

TEST_F(RosterTest, ANewPlayerHasWhatTheTutorialNeeds) {
    EXPECT_TRUE(std::ranges::any_of(m_Configuration->DefaultCards,
                                    [](const auto& start) { return start.Card->UnitType()->Ranged; }));
    // The first slot stays empty.
    EXPECT_LT(CountOf(m_Configuration->DefaultCards), m_Configuration->HeroConfig()->GetUnitSlotCount(0));
    EXPECT_EQ(m_Configuration->DefaultSpells.at(0).Card->Id(), 6);
    // Ties the id 6 of the first starting spell to its type, so a change of either shows up here.
    EXPECT_EQ(m_Spells->GetHeroSpell(6)->Spell->Type(), SpellType::Attack);
}

TEST_F(RosterTest, ATemplateCardTakesTheLastListedBehaviourThatItsLevelHasReached) {
    Content::AddFile("assets/Veteran.yaml", R"(
Veteran:
  class: UnitTemplateCard
  Card: Footman
  DeffaultDefense: DefenseBasic
  LevelBasedDefense: [{Level: 2, DefenseType: DefenseRetaliation}]
  LevelBasedAttack: [{Level: 3, AttackType: AttackMelee}, {Level: 2, AttackType: AttackRanged}]
Brawler: {like: Veteran, OwerrideAttack: AttackMelee}
)");
    const auto veteran = Content::Get<UnitTemplateCard>("Veteran");
    // With no level given, the row for level 2 is not reached and the default applies.
    EXPECT_EQ(veteran->UnitDefense()->AssetName(), "DefenseBasic");
    EXPECT_EQ(veteran->GetDeffense(2)->AssetName(), "DefenseRetaliation");
    // Level 3 has reached both rows, and the later one wins although its level is lower: the order
    // of the rows decides, not their levels.
    EXPECT_EQ(veteran->GetAttack(3)->AssetName(), "AttackRanged");
    // The override goes before the level rows.
    EXPECT_EQ(Content::Get<UnitTemplateCard>("Brawler")->GetAttack(3)->AssetName(), "AttackMelee");
}

TEST_F(RosterTest, APlainArmyIsValuedByItsCostsAndItsMoraleFallsWithEachFaction) {
    Content::AddFile("assets/Plain.yaml", R"(
TestGuard: {class: UnitTemplate, Fraction: FactionCrown, Type: TypeMelee, Attack: AttackMelee, Defense: DefenseBasic,
        Movement: WalkMovement}
TestLeech: {like: TestGuard, Fraction: FactionMire}
TestCrab: {like: TestGuard, Fraction: FactionTide}
Prices: {class: UnitCosts, Costs: [{Unit: TestGuard, Cost: 2.5}, {Unit: TestLeech, Cost: 10}]}
)");
    const auto hero = std::make_shared<PlayerHero>();
    // Gives the morale after the stack has joined: 0.1 with one faction, and 0.1 less for each of
    // the two that follow.
    const auto enlist = [&](const char* name, int count) {
        hero->Units()->AddStack(std::make_shared<UnitStack>(Content::Get<UnitTemplate>(name), count));
        return hero->GetArmyMorale();
    };
    const UnitCosts& prices = *Content::Get<UnitCosts>("Prices");
    EXPECT_EQ(enlist("TestGuard", 4), 0.1f);
    EXPECT_EQ(enlist("TestLeech", 3), 0);
    // 4 * 2.5 + 3 * 10 = 40. This has to come before TestCrab joins, since a unit without a price
    // makes the sum throw.
    EXPECT_EQ(hero->Units()->GetArmyPower(prices), 40);
    EXPECT_EQ(enlist("TestCrab", 1), -0.1f);
    EXPECT_THROW(hero->Units()->GetArmyPower(prices), ArgumentError);
}

} // namespace
