/*
 * Decides what a computer player does with the unit whose turn it is. The simple brain looks for
 * targets, moves if it has none, looks again, then attacks or ends the unit's turn. The caster
 * puts a possible hero spell in front of that same play, and the non-attacking brain only moves.
 * Each takes its destinations from the base class and calls StopIfOver after steps that take time,
 * so a canceled turn or a finished battle leaves by a Canceled exception.
 */
#include "battle/brains/AiBrains.h"

#include "battle/brains/IPowerCalculatorService.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "framework/logging/Logging.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"
#include "roster/heroes/SpellBook.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<DoreviSimpleAiPlayerBrain>();

/// How many cells short of its movement the non-attacking brain looks for attack cells.
constexpr int TimidDistance = 2;

/// Attacks and heals go to a random target; buffs and debuffs to the most powerful.
bool IsFriendlySpell(const HeroSpell& spell) {
    return spell.Type() == SpellType::Attack || spell.Type() == SpellType::Heal;
}

} // namespace

Task<> DoreviSimpleAiPlayerBrain::PlayUnit(Battle machine, Ref<IUnit> unit, CancellationToken cancelToken) {
    UnitList enemies = GetEnemiesInRange(machine, unit);
    if (enemies.empty()) {
        s_Log.Debug("AI player {0} Unit  {1} no target found", PlayerNumber(), unit->Name());
        // Nothing is held back from the unit's movement here, unlike in the non-attacking brain.
        const CellList destinations = GetPotentialMoveDestinations(machine, unit, 0);
        if (destinations.empty()) {
            s_Log.Debug("AI player {0} Unit  {1} no target found and no potential moves unit finished", PlayerNumber(),
                        unit->Name());
            co_return co_await unit->OnUnitFinished(true);
        }
        s_Log.Debug("AI player {0} Unit  {1} potential destinations {2} found", PlayerNumber(), unit->Name(),
                    destinations.size());
        co_await MoveToDestination(unit, destinations);
        // The battle may have ended or the turn been canceled during the walk. The exception then
        // skips both the new search and the attack.
        StopIfOver(machine, cancelToken);
        // The first list was made for the old position, so reach is worked out again from the new
        // one. It may still be empty, as the walk can end short of every enemy.
        enemies = GetEnemiesInRange(machine, unit);
    }
    if (enemies.empty()) {
        s_Log.Debug("AI player {0} Unit  {1} no attack target found skipping", PlayerNumber(), unit->Name());
        co_await unit->OnUnitFinished(true);
    } else {
        co_await AttackRandomEnemy(unit, enemies, machine, cancelToken);
    }
}

UnitList DoreviSimpleAiPlayerBrain::GetEnemiesInRange(Battle machine, Ref<IUnit> unit) const {
    const UnitList enemies = GetEnemies(machine);
    // The computer asks this often, and the names of its lines take long to make.
    const bool traced = s_Log.Wants(Logger::Level::Debug);
    s_Log.Debug("Possible Targets {0}, is my unit moving {1}", enemies.size(), unit->IsMoving());
    const UnitList inRange = Filtered(enemies, [&](const Ref<IUnit>& enemy) {
        if (traced) {
            s_Log.Debug("Checking if {0} can attack {1}", unit->Identification(), enemy->Identification());
        }
        return unit->CanAttackTarget(enemy);
    });
    for (const Ref<IUnit>& enemy : inRange) {
        if (traced) {
            s_Log.Debug("AI player {0} Unit {1} find target {2}", PlayerNumber(), unit->Name(),
                        enemy->Identification());
        }
    }
    return inRange;
}

Task<> DoreviSimpleAiPlayerBrain::AttackRandomEnemy(Ref<IUnit> attacker, UnitList enemies, Battle machine,
                                                    CancellationToken cancelToken) {
    // The list must not be empty, since at() would throw; PlayUnit calls this only with at least
    // one enemy.
    const Ref<IUnit> target = enemies.at(m_Random.Range(0, CountOf(enemies)));
    s_Log.Debug("AI player {0} Unit {1} attacking {2} unit player {3}", PlayerNumber(), attacker->Name(),
                target->Name(), target->PlayerNumber());
    // A cancellation during this pause throws before any damage is dealt.
    co_await Think(machine, cancelToken);

    const AttackResult result = co_await attacker->DealDamage(target);
    if (s_Log.Wants(Logger::Level::Debug)) {
        s_Log.Debug("AI Unit {0} player {1} attacked {2} player {3} for {4}", attacker->Name(),
                    attacker->PlayerNumber(), target->Name(), target->PlayerNumber(), result.ToString());
    }
    if (!attacker->Alive()) {
        s_Log.Debug("AI Unit {0} player {1} died after retaliation.", attacker->Name(), attacker->PlayerNumber());
    }
}

Task<> DoreviSimpleCasterAiBrain::PlayAsync(Battle machine, CancellationToken cancelToken) {
    const Ref<IDoreviPlayer> player = machine->GetPlayer(PlayerNumber());
    co_await Think(machine, cancelToken);
    // At the default of 0.2, about one play in five passes the roll. A chance of 0 never does,
    // because no fraction lies below 0. A spell already cast this turn rules out another, whatever
    // the roll.
    if (Random::Fraction() < m_CastChance && !player->SpellCastThisTurn()) {
        co_await CastSpellAsync(player, machine);
        StopIfOver(machine, cancelToken);
    }
    // The unit plays whether or not a spell was cast. The class is named in the call because a
    // plain PlayAsync would call this override again.
    co_await DoreviSimpleAiPlayerBrain::PlayAsync(machine, cancelToken);
}

Task<> DoreviSimpleCasterAiBrain::CastSpellAsync(Ref<IDoreviPlayer> player, Battle machine) {
    const std::shared_ptr<IPlayerHero> hero = player->PlayerHero();
    // A spell may use up the last of the mana: with 10 left, a cost of 10 passes and 11 does not.
    const auto affordable =
        Filtered(hero->Spells().Spells(), [&](const auto& entry) { return entry->ManaCost() <= hero->CurrentMana(); });
    if (affordable.empty()) {
        co_return;
    }
    const auto& entry = affordable.at(Random::Range(0, CountOf(affordable)));
    const Ref<HeroSpell> spell = entry->Spell;
    if (spell->NeedTarget()) {
        UnitList candidates;
        for (const SpellTarget& each : spell->GetAvaliableTargets(machine, PlayerNumber())) {
            if (each.CanBeTragetted) {
                candidates.push_back(each.Target);
            }
        }
        // The hero gives up here without trying another affordable spell, and the unit's own play
        // follows.
        if (candidates.empty()) {
            co_return;
        }
        const Ref<IUnit> target = IsFriendlySpell(*spell) ? candidates.at(Random::Range(0, CountOf(candidates)))
                                                          : GetMostPowerfull(candidates);
        // CastAsync below takes no target, so the spell must hold it beforehand. Both calls use
        // the same spell level.
        spell->SetTarget(target, hero->Hero()->Stats.Magic, true, entry->Stats->Level);
    }
    // A spell that needs no target comes straight here.
    co_await spell->CastAsync(machine, player, player->SpellOrigin(), nullptr, entry->Stats->Level);
}

Ref<IUnit> DoreviSimpleCasterAiBrain::GetMostPowerfull(const UnitList& units) const {
    // The score depends on the template alone, so two units of the same template tie, however hurt
    // one of them is.
    const auto strongest = std::ranges::max_element(
        units, {}, [&](const Ref<IUnit>& unit) { return m_PowerCalculator->ComputeUnitScore(*unit->Template(), 1); });
    // An empty list gives null. CastSpellAsync has already returned in that case, so it does not
    // meet it.
    return strongest == units.end() ? nullptr : *strongest;
}

Task<> NonAttackingAiBrain::PlayUnit(Battle machine, Ref<IUnit> unit, CancellationToken cancelToken) {
    // With 5 movement points, attack cells up to a distance of 3 come first in the list, followed
    // by the other cells on the way. An empty list is harmless: the unit stays put and its turn
    // still ends below.
    co_await MoveToDestination(unit, GetPotentialMoveDestinations(machine, unit, TimidDistance));
    StopIfOver(machine, cancelToken);
    co_await unit->OnUnitFinished(true);
}

} // namespace Dorevi
