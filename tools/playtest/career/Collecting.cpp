// Habits of the card screen.

#include "battle/units/IUnitTemplate.h"
#include "framework/currencies/GameCurrency.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/opponents/PowerCalculators.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/views/CardPrefabs.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

/// The share of the army's power that a spell's next level is taken to be worth.
constexpr float s_SpellLevelWorth = 0.006f;
/// Gold that is kept for healing, for each point of the army's power.
constexpr float s_HealingReserve = 0.08f;

// Uses the card's present number of units with any level, so it serves both for the power now and
// for that after an upgrade.
float PowerAt(const DoreviUnitCard& card, int level) {
    const StatBasedPowerCalculator calculator(*Content::Get<ArmyGeneratorSetup>("ArmyGeneration"));
    return calculator.Calculate(*card.Card(), level, card.CurrentState().Count);
}

float Power(const ArmyStackCard& stack) {
    return PowerAt(*stack.Card, stack.Card->CurrentState().Level);
}

/// Its power now, and half of what the upgrades that lack only gold would add.
float Promise(const ArmyStackCard& stack) {
    const Ref<IDoreviUnitCardService> cards = GetService<IDoreviUnitCardService>();
    const Zelkra::GameCardDynamicStats& state = stack.Card->CurrentState();
    int level = state.Level;
    // Climbs as far as the cards in hand reach, whatever the gold. With 30 cards at level 1 and
    // needs of 10, 20 and 50 for the next levels, it stops at level 3.
    while (level < stack.Card->UpgradeDetails().MaxLevel &&
           state.Count >= cards->GetCardUpgradeDtails(*stack.Card, level).CardsNeededForNextLevel) {
        ++level;
    }
    // A stack worth 100 now and 140 after those upgrades promises 120. If no upgrade is in reach,
    // the promise equals the present power.
    return (Power(stack) + PowerAt(*stack.Card, level)) / 2;
}

void OpenTab(Player& player, std::string_view tab) {
    player.Visit("Cards", "CardManagmentScreen");
    player.Tap(tab);
}

// View is the kind of card view to search. Views of hidden tabs may exist too, so inactive ones
// are passed over, and the right tab must be opened first.
template <class View>
void Select(Player& player, const Zelkra::IGameCard& card) {
    for (const Ref<View>& view : Scenes::FindComponents<View>()) {
        if (view->GetSceneObject()->IsActive() && view->Card() && view->Card()->Id() == card.Id()) {
            return player.Tap(view->GetSceneObject());
        }
    }
    throw Error("the collection does not show " + card.Name());
}

// The button is "Use" to field the stack or "Drop" to bench it.
void MoveStack(Player& player, const ArmyStackCard& stack, std::string_view button) {
    OpenTab(player, "ArmyTab");
    Select<UnitStackCardPrefab>(player, *stack.Card);
    player.Tap(Format("Selected/Shelf/{0}", button));
}

/// Fills a free slot, or replaces the weakest stack by a clearly stronger one. Tells whether there was one.
bool ImproveArmy(Player& player) {
    // A benched stack must promise at least a tenth more: against a weakest of 100 it needs 110.
    // The margin also ends FieldArmy's loop, because a stack just dropped cannot win its place
    // back from the stronger one that replaced it.
    constexpr float ClearlyStronger = 1.1f;
    const Ref<IPlayerDorevi> heroes = GetService<IPlayerDorevi>();
    // Asks the hero's present army at each call, so the same test picks the bench here and
    // confirms the change at the end.
    const auto isBenched = [&](const ArmyStackCard& each) { return !heroes->PlayerHero()->Units()->Find(each.Id); };
    const std::vector<ArmyStackCard> fielded = heroes->GetHeroCardArmy();
    const std::vector<ArmyStackCard> bench = Filtered(GetService<IPlayerArmy>()->GetCardArmy(), isBenched);
    if (bench.empty()) {
        return false;
    }
    const ArmyStackCard best = std::ranges::max(bench, {}, Promise);
    if (CountOf(fielded) >= heroes->HeroUnitSlots()) {
        const ArmyStackCard worst = std::ranges::min(fielded, {}, Promise);
        if (Promise(best) < Promise(worst) * ClearlyStronger) {
            return false;
        }
        // Dropped first to make room. If the next step fails, a later run finds the free slot and
        // fills it.
        MoveStack(player, worst, "Drop");
    }
    MoveStack(player, best, "Use");
    if (isBenched(best)) {
        throw Error(best.Card->Name() + " did not join the army");
    }
    player.Did("fields " + best.Card->Name());
    return true;
}

// A candidate for the next purchase. Units and spells share this form so that they can be ranked
// against each other.
struct Upgrade {
    // Power gained for each gold piece: a gain of 5 for 200 gold beats a gain of 6 for 300.
    float Bargain() const { return Gain / static_cast<float>(Card->UpgradeDetails().UpgradeCost); }

    std::shared_ptr<Zelkra::IConcreteCard> Card;
    float Gain = 0; ///< In the army's power.
    bool IsSpell = false;
};

/// None while the player is saving for it.
std::optional<Upgrade> BestUpgrade() {
    std::vector<Upgrade> upgrades;
    for (const ArmyStackCard& stack : GetService<IPlayerDorevi>()->GetHeroCardArmy()) {
        if (stack.Card->IsUpgradable()) {
            upgrades.push_back({stack.Card, PowerAt(*stack.Card, stack.Card->CurrentState().Level + 1) - Power(stack)});
        }
    }
    for (const auto& spell : GetService<IPlayerSpellBook>()->GetCardSpellBook()) {
        if (spell->IsUpgradable()) {
            // A spell's gain is reckoned from the whole army: with a power of 1000 its next level
            // counts as 6.
            upgrades.push_back({spell, ArmyPower() * s_SpellLevelWorth, true});
        }
    }
    if (upgrades.empty()) {
        return std::nullopt;
    }
    const Upgrade best = std::ranges::max(upgrades, {}, &Upgrade::Bargain);
    // The best bargain is chosen before its price is looked at. If it costs too much, a cheaper
    // upgrade is not taken in its place, so the gold can gather.
    return best.Card->UpgradeDetails().UpgradeCost <= SpareGold() ? std::optional(best) : std::nullopt;
}

/// The fighting stats first, and evenly. Zero if all are at their caps.
int StatToRaise(const CardsPlayerHero& hero) {
    // Indexed by stat, with place 0 unused. The lowest claim wins, so a weight of 3 holds a stat
    // back: at value 0 it claims 3, as much as a stat of weight 1 at value 2.
    static constexpr std::array Neglect{0, 1, 1, 3, 3, 3};
    int best = 0;
    const auto claim = [&](int stat) { return (hero.GetStat(stat).Value + 1) * Neglect[stat]; };
    for (int stat = HeroStat::Attack; stat <= HeroStat::Magic; ++stat) {
        // Stats at their cap drop out. The strict comparison leaves a tie with the earlier stat,
        // and a best of 0 means that none has been picked yet.
        if (hero.GetStat(stat).Value < hero.GetStat(stat).Cap && (best == 0 || claim(stat) < claim(best))) {
            best = stat;
        }
    }
    return best;
}

} // namespace

// Counts the stacks that the hero fields, not the bench. An empty army gives zero, and then
// SpareGold holds nothing back.
float ArmyPower() {
    float power = 0;
    for (const ArmyStackCard& stack : GetService<IPlayerDorevi>()->GetHeroCardArmy()) {
        power += Power(stack);
    }
    return power;
}

int Balance(const char* currency) {
    return Content::Get<Zelkra::GameCurrency>(currency)->Value();
}

// Can be negative: an army of power 1000 holds back 80, so a balance of 50 gives -30, and no
// priced card or upgrade passes the comparison.
int SpareGold() {
    return Balance("Gold") - RoundToInt(ArmyPower() * s_HealingReserve);
}

void FieldArmy(Player& player) {
    while (ImproveArmy(player)) {
    }
}

void UpgradeCards(Player& player) {
    // Chosen anew after each purchase, which changes the gold, the army's power and with them the
    // order of the bargains.
    while (const std::optional<Upgrade> upgrade = BestUpgrade()) {
        const Zelkra::IConcreteCard& card = *upgrade->Card;
        const int level = card.CurrentState().Level;
        OpenTab(player, upgrade->IsSpell ? "SpellsTab" : "ArmyTab");
        upgrade->IsSpell ? Select<HeroSpellCardPrefab>(player, card) : Select<UnitStackCardPrefab>(player, card);
        player.Tap("Shelf/Upgrade");
        player.WaitFor("CardInfoPopup");
        player.Tap("Upgrade/Buy");
        // Waits for the card's own level to rise above the one noted before the purchase. Going on
        // earlier could choose the same upgrade again.
        if (!player.GetGame().RunUntil([&] { return card.CurrentState().Level > level; }, Game::Patience)) {
            throw Error(card.Name() + " was not upgraded");
        }
        player.Did(Format("upgrades {0} to level {1}", card.Name(), level + 1));
    }
}

void SpendHeroPoints(Player& player) {
    // Indexed by the number that StatToRaise returns, so the order must match the stats. The empty
    // first entry stands for "none", which canSpend rules out before a tap.
    static constexpr std::array Buttons{"", "AddAttack", "AddDefense", "AddLuck", "AddLeadership", "AddMagic"};
    const std::shared_ptr<CardsPlayerHero> hero = GetService<IPlayerDorevi>()->PlayerHero();
    const auto canSpend = [&] { return hero->StatsToDistribute() > 0 && StatToRaise(*hero) != 0; };
    if (!canSpend()) {
        return;
    }
    OpenTab(player, "HeroesTab");
    player.Tap("Current/Leader");
    player.Tap("Selected/Shelf/Upgrade");
    player.WaitFor("CardInfoPopup");
    // The starting number of points bounds the taps. If taps have no effect the loop still ends,
    // and the check after it throws.
    for (int points = hero->StatsToDistribute(); points > 0 && canSpend(); --points) {
        player.Tap(Buttons.at(StatToRaise(*hero)));
    }
    if (canSpend()) {
        throw Error("the hero's points were not spent");
    }
    player.Did(Format("spends the points of hero level {0}", hero->Level()));
}

} // namespace Playtest
