/*
 * Puts timed or lasting changes on units, made afresh from the card's row for the level. A
 * single-target cast shows its effect on the unit, waits, and adds the buff if the unit is still
 * there. The mass version needs no target: it flashes the screen in the buff's colour, shows the
 * effect on a whole side at once and then buffs that side. In both, a hero's cast first plays the
 * effect at the caster, while a unit's cast goes without it.
 */
#include "battle/spells/BuffSpells.h"

#include "battle/effects/IScreenEffect.h"
#include "battle/effects/UnitEffectPrefab.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/buffs/Buffs.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"

using namespace Engine;

namespace Dorevi {

void BuffSpell::Describe(Class<BuffSpell>& type) {
    type.Required("BuffTypeReference", &BuffSpell::m_BuffTypeReference)
        .Required("SpellEffect", &BuffSpell::m_SpellEffect)
        .Field("BuffColor", &BuffSpell::m_BuffColor);
}
ENGINE_CLASS(BuffSpell, HeroSpell);

void BuffSpell::CheckContent(std::vector<std::string>& problems) const {
    if (!m_BuffTypeReference.IsA(ClassRef::Of<BuffBase>())) {
        problems.push_back("BuffTypeReference must name a buff, such as AttackBuff.");
    }
}

bool BuffSpell::HasValue() const {
    // A type that is not listed here counts as having a value, which `GetDescription` then passes
    // to the card's text.
    const std::array valueless{ClassRef::Of<MaximumDamageBuff>(), ClassRef::Of<MinimumDamageDebuff>(),
                               ClassRef::Of<StunDebuff>(), ClassRef::Of<EntanglementDebuff>()};
    return !Contains(valueless, m_BuffTypeReference);
}

std::string BuffSpell::GetDescription(int level) const {
    const SpellCardStats& row = Card()->GetCardAttributes(level);
    const std::string text = Card()->Description();
    if (HasValue()) {
        return HasDuration() ? Localization::FormatText(text, row.Value, row.DurationMin) : Localization::FormatText(text, row.Value);
    }
    // Without a value the duration becomes the first argument instead of the second, so the card's
    // text must be written to suit its buff type.
    return HasDuration() ? Localization::FormatText(text, row.DurationMin) : text;
}

UnitList BuffSpell::GetTargets(Battle grid, int playerNumber) const {
    return UnitsOf(grid, playerNumber, Type() == SpellType::Buff || Type() == SpellType::Heal);
}

AttackPrewiev BuffSpell::CalcualtePrewiev(const SpellTarget& target, int) const {
    // A buff deals no damage to foretell, so the preview holds just the icon and the resistance,
    // whatever the level.
    return {.AttackIcon = Icon(), .Resistance = target.Resistance};
}

int BuffSpell::GetBuffValue(const SpellCardStats& row) const {
    // Cards hold the plain amount and the sign is set here: 2.6 becomes 3, or -3 for a debuff.
    return RoundToInt(Type() == SpellType::Debuff ? -row.Value : row.Value);
}

std::shared_ptr<IUnitBuff> BuffSpell::CreateBuff(int level) const {
    const SpellCardStats& row = Card()->GetCardAttributes(level);
    // A heal passes 0 and makes no draw. Otherwise each call draws again, so two buffs from the
    // same level can differ in length.
    const int duration = HasDuration() ? row.Duration() : 0;
    const std::shared_ptr<IUnitBuff> buff = BuffBase::Create(m_BuffTypeReference, duration, GetBuffValue(row));
    buff->SetColor(m_BuffColor);
    buff->SetIcon(Icon());
    buff->SetDescription(Card()->Description());
    return buff;
}

Task<bool> BuffSpell::CastForHero(Battle grid, Player player, Origin from, int level) {
    // Checked before anything is shown: without a live target no effect plays, and false means no
    // mana is charged.
    if (!HasLiveTarget()) {
        co_return false;
    }
    co_await CastEffect(grid, from);
    co_await CastAsync(grid, from, MagicOf(player), level);
    co_return true;
}

Task<> BuffSpell::CastAsync(Battle grid, Origin from, int, int spellCardLevel) {
    // A unit's cast arrives here directly, and a hero's after the wait for its effect, so the
    // target has to be checked on this path too.
    if (!HasLiveTarget()) {
        ReportLostTarget(from);
        co_return;
    }
    co_await grid->Wait(m_SpellEffect->ShowUnder(m_TargettedUnit.Target->UnitGraphicRoot())->WaitTime());
    // The unit can leave the field while its effect plays, and then gets no buff.
    if (HasLiveTarget()) {
        m_TargettedUnit.Target->AddBuff(CreateBuff(spellCardLevel));
    }
    // The spell is shared, so a target left here would carry over into the next cast.
    m_TargettedUnit = {};
}

ENGINE_CLASS(MassBuffSpell, BuffSpell);

Task<bool> MassBuffSpell::CastForHero(Battle grid, Player player, Origin from, int level) {
    FlashScreen(level);
    co_await CastEffect(grid, from);
    co_await BuffAll(grid, player->PlayerNumber(), level);
    co_return true;
}

Task<> MassBuffSpell::CastAsync(Battle grid, Origin, int, int spellCardLevel) {
    FlashScreen(spellCardLevel);
    co_await BuffAll(grid, grid->CurrentPlayerNumber(), spellCardLevel);
}

void MassBuffSpell::FlashScreen(int level) const {
    // The buff is made with or without a screen, so that a seed plays the same battle either way.
    const Color color = CreateBuff(level)->BuffColor();
    // There may be no screen effect at all, and then the flash is simply left out.
    if (const Ref<IScreenEffect> screen = *IScreenEffect::Instance) {
        screen->DoFade(m_SpellEffect->Lenght(), color);
    }
}

Task<> MassBuffSpell::BuffAll(Battle grid, int playerNumber, int level) {
    for (const Ref<IUnit>& unit : GetTargets(grid, playerNumber)) {
        m_SpellEffect->ShowUnder(unit->UnitGraphicRoot());
    }
    // One wait serves all the effects started above, so a bigger army does not make the cast
    // longer.
    co_await grid->Wait(m_SpellEffect->WaitTime());
    // The side is listed anew after the wait, so the buff goes to the units that are on the grid
    // by then.
    for (const Ref<IUnit>& unit : GetTargets(grid, playerNumber)) {
        // Each unit gets a buff object of its own, with its own drawn duration, so a change to one
        // does not reach the others.
        unit->AddBuff(CreateBuff(level));
    }
}

} // namespace Dorevi
