/*
 * Turns one random roll per frame into at most one kind of input to the battle's state machine.
 * Spells and changes of brain have methods of their own, as the one needs a check and the other
 * remembers its state.
 */
#include "playtest/battles/Meddler.h"

#include "battle/brains/AiBrains.h"
#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {

void Meddler::Meddle() {
    // The limits add up, so each branch is as likely as its distance from the one before: units
    // get 30 in 400, cells 15, spells 5. From 60 on, in 340 of 400 rolls, nothing happens.
    const int roll = m_Random.Range(0, 400);
    if (roll < 30) {
        const Ref<IUnit> unit = Pick(m_Machine->Units());
        // One tap or two, as the upper end is left out.
        for (int taps = m_Random.Range(1, 3); taps > 0; --taps) {
            unit->UnitClicked.Raise(unit);
        }
    } else if (roll < 45) {
        const Ref<Cell> cell = Pick(m_Machine->Cells());
        for (int taps = m_Random.Range(1, 3); taps > 0; --taps) {
            cell->ForceClick();
        }
    } else if (roll < 50) {
        TapSpell();
    } else if (roll < 53) {
        m_Machine->OnUIClick();
    } else if (roll < 55) {
        m_Machine->Pass();
    } else if (roll < 56) {
        m_Machine->Skip(true, true);
    } else if (roll < 60) {
        SwitchBrain();
    }
}

void Meddler::TapSpell() {
    const Ref<IDoreviPlayer> player = m_Machine->GetPlayer(0);
    const auto spell = Pick(player->PlayerHero()->Spells().Spells());
    if (!player->SpellCastThisTurn() && spell->ManaCost() <= player->PlayerHero()->CurrentMana()) {
        m_Machine->OnSpellClicked(spell, player);
    }
}

void Meddler::SwitchBrain() {
    // The flag starts out true, so the first switch hands the side to a human brain and the second
    // to a caster.
    m_IsAuto = !m_IsAuto;
    if (m_IsAuto) {
        m_Machine->ReplacePlayer(std::make_shared<DoreviSimpleCasterAiBrain>(m_Scores, 0), 0);
    } else {
        m_Machine->ReplacePlayer(std::make_shared<DoreviHumanPlayerBrain>(), 0);
    }
}

} // namespace Playtest
