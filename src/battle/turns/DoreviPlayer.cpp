/*
 * Stands for one side in battle and joins a brain that decides, a hero who holds mana and spells,
 * and hero effects if there are some. `OnStartCombat` fills the mana and strengthens the side's
 * units. After that the hooks around turns, unit moves and attacks play the hero's effects one by
 * one. A hero's spell that took effect comes back through `SpellCast`, which takes its cost from
 * the mana. `Play` hands the turn to whichever brain is in place at that moment.
 */
#include "battle/turns/DoreviPlayer.h"

#include "battle/brains/IPlayerBrain.h"
#include "battle/effects/HeroEffect.h"
#include "battle/grid/UnitState.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/units/buffs/Buffs.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/HeroUnitAbility.h"
#include "roster/heroes/IPlayerHero.h"
#include "roster/heroes/SpellBook.h"

using namespace Engine;

namespace Dorevi {

DoreviPlayer::DoreviPlayer(std::shared_ptr<IPlayerBrain> brain) : m_PlayerBrain(std::move(brain)) {
    m_PlayerBrain->SetPlayer(m_PlayerNumber);
}

void DoreviPlayer::SetPlayerNumber(int number) {
    m_PlayerNumber = number;
    // The brain keeps its own copy of the number, so both must change together.
    m_PlayerBrain->SetPlayer(number);
}

void DoreviPlayer::OnStartCombat(Ref<ICombatStateMachine> grid) {
    const Ref<IPlayerHero> hero = m_PlayerHero;
    hero->SetCurrentMana(hero->MaxMana());
    const auto isOwn = [&](const Ref<IUnit>& unit) { return unit->PlayerNumber() == m_PlayerNumber; };
    for (const Ref<IUnit>& unit : Filtered(grid->Units(), isOwn)) {
        // Bonuses lose their fraction, so 2.9 adds 2. Both buffs go on before the abilities, which
        // therefore meet units that already have them.
        unit->AddBuff(std::make_shared<AttackBuff>(IUnitBuff::WholeBattle, TruncateToInt(hero->AttackBonus())));
        unit->AddBuff(std::make_shared<DefenseBuff>(IUnitBuff::WholeBattle, TruncateToInt(hero->DefenseBonus())));
        for (const auto& ability : hero->Abilities()) {
            if (ability->ShouldAplly(unit, hero)) {
                ability->Apply(unit, hero);
            }
        }
    }
}

void DoreviPlayer::OnNewTurn(Ref<ICombatStateMachine> grid) {
    // Reset whether or not the hero has effects, since the flag concerns spells alone.
    m_SpellCastThisTurn = false;
    if (HasEffects()) {
        m_HeroEffects->OnNewTurn(grid, m_PlayerHero);
    }
}

Task<> DoreviPlayer::OnBeforeUnitPlayAsync(Ref<ICombatStateMachine> grid, Ref<IUnit> unit,
                                           CancellationToken cancelToken) {
    // Without effects no coroutine is started, and the caller gets an empty task.
    return HasEffects() ? PlayEffects(m_HeroEffects->OnBeforeUnitPlayEffects(), grid, unit, cancelToken) : Task<>();
}

Task<> DoreviPlayer::OnAfterUnitPlayAsync(Ref<ICombatStateMachine> grid, Ref<IUnit> unit,
                                          CancellationToken cancelToken) {
    return HasEffects() ? PlayEffects(m_HeroEffects->OnAfterUnitPlayEffects(), grid, unit, cancelToken) : Task<>();
}

// The list and the references are taken by value because the coroutine outlives the call that
// starts it; references to the caller's temporaries would dangle after the first wait.
Task<> DoreviPlayer::PlayEffects(std::vector<Ref<HeroEffect>> effects, Ref<ICombatStateMachine> grid, Ref<IUnit> unit,
                                 CancellationToken cancelToken) {
    for (const Ref<HeroEffect>& effect : effects) {
        // Asked just before each effect's turn, when the earlier ones have finished, so their
        // results can decide whether this one plays.
        if (effect->Trigger(grid, m_PlayerHero, unit)) {
            co_await effect->Play(grid, m_PlayerHero, unit, cancelToken);
        }
    }
}

Task<> DoreviPlayer::OnUnitAttackAsync(Ref<ICombatStateMachine> grid, Ref<IUnit> attacker, Ref<IUnit> defender,
                                       AttackResult result) {
    if (!HasEffects()) {
        co_return;
    }
    // Takes turns like `PlayEffects`, but each effect also gets both units and the attack's
    // result, and there is no token to cancel it.
    for (const Ref<AttackEffect>& effect : m_HeroEffects->OnUnitPlayAttackEffects()) {
        if (effect->Trigger(grid, m_PlayerHero, attacker, defender, result)) {
            co_await effect->Play(grid, m_PlayerHero, attacker, defender, result);
        }
    }
}

void DoreviPlayer::OnUnitDied(Ref<ICombatStateMachine>, Ref<IUnit>) {
    m_PlayerHero->ClearDeadUnits();
}

void DoreviPlayer::SpellCast(Ref<SpellCard> spell) {
    // The caller has only the card, while the book holds spells. Matching by id works because a
    // spell's id is that of its card.
    const auto* entry =
        FindIf(m_PlayerHero->Spells(), [&](const auto& each) { return each->Spell->Id() == spell->Id(); });
    // Thrown before anything is changed, so mana and flag stay as they were.
    if (!entry) {
        throw ArgumentError(Format("The spell {0} is not in the hero's book.", spell->AssetName()));
    }
    // The entry knows the level at which the hero has the card, and so the right cost. With 30
    // mana and a cost of 12, 18 are left.
    m_PlayerHero->SetCurrentMana(m_PlayerHero->CurrentMana() - (*entry)->ManaCost());
    m_SpellCastThisTurn = true;
    // Raised last, so that listeners find the mana and the flag already up to date.
    OnSpellCast.Raise(this, *entry);
}

void DoreviPlayer::SwapBrain(Ref<ICombatStateMachine>, std::shared_ptr<IPlayerBrain> brain) {
    // The new brain learns its side before it can be asked to play. A turn that the old one has
    // begun is not stopped here.
    brain->SetPlayer(m_PlayerNumber);
    m_PlayerBrain = std::move(brain);
}

Task<> DoreviPlayer::Play(Ref<ICombatStateMachine> machine, CancellationToken cancelToken) {
    return m_PlayerBrain->PlayAsync(machine, cancelToken);
}

Task<> DoreviPlayer::RestartIfCancelled(Ref<ICombatStateMachine> machine, bool wasCancelled,
                                        CancellationToken cancelToken) {
    // Plays the turn again only if it was cut short and the unit has not finished; otherwise the
    // unit would act twice. After a swap it is the new brain that takes over.
    if (wasCancelled && !std::dynamic_pointer_cast<UnitStateMarkedAsFinished>(machine->CurrentPlayingUnit()->State())) {
        co_await Play(machine, cancelToken);
    }
}

bool DoreviPlayer::AwaitsOrders() const {
    return m_PlayerBrain->AwaitsOrders();
}

} // namespace Dorevi
