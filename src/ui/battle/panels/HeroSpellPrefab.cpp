/*
 * Shows one spell with its cost and turns clicks into events that carry the entry and its spell.
 * SetSpell must come first, since the mana check reads the spell it stores. Greying goes one way:
 * SetSpell makes the entry available, and SetRemainingMana can only take that away. The slot class
 * adds a remove event on the same pattern.
 */
#include "ui/battle/panels/HeroSpellPrefab.h"

#include "battle/spells/HeroSpell.h"
#include "engine/canvas/Text.h"
#include "framework/visuals/DynamicMaterial.h"
#include "roster/cards/SpellCard.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void HeroSpellPrefab::Describe(Class<HeroSpellPrefab>& type) {
    type.Required("CardDetails", &HeroSpellPrefab::m_CardDetails)
        .Required("Cost", &HeroSpellPrefab::m_Cost)
        .Required("UnavailablePanel", &HeroSpellPrefab::m_UnavailablePanel)
        .Field("DesaturateOnUnactive", &HeroSpellPrefab::m_DesaturateOnUnactive)
        .Field("DeactivatedBrightness", &HeroSpellPrefab::m_DeactivatedBrightness)
        .Method("OnClick", &HeroSpellPrefab::OnClick)
        .Method("InfoClick", &HeroSpellPrefab::InfoClick);
}
ENGINE_CLASS(HeroSpellPrefab, Component);

void HeroSpellPrefab::SetSpell(std::shared_ptr<DynamicHeroSpell> spell) {
    m_Spell = std::move(spell);
    m_CardDetails->Show(*m_Spell->Spell->Card(), nullptr);
    m_Cost->SetText(ToText(m_Spell->ManaCost()));
    SetAvailable(true);
}

void HeroSpellPrefab::SetRemainingMana(int mana) {
    // Mana equal to the cost is enough: with a cost of 3, 3 passes and 2 greys.
    if (mana < m_Spell->ManaCost()) {
        SetAvailable(false);
    }
}

// Writes both states in full, so no trace of the greyed look stays on an entry that is given a new
// spell.
void HeroSpellPrefab::SetAvailable(bool available) {
    m_UnavailablePanel->SetActive(!available);
    for (const Ref<DynamicMaterial>& material : m_DesaturateOnUnactive) {
        material->SetSaturation(available ? 0 : -1);
        material->SetBrightnessAddictive(available ? 0 : m_DeactivatedBrightness);
    }
}

void HeroSpellPrefab::OnClick() {
    OnSpellClick.Raise(this, m_Spell);
}

void HeroSpellPrefab::InfoClick() {
    OnSpellInfoClick.Raise(this, m_Spell);
}

void HeroSpellSlot::Describe(Class<HeroSpellSlot>& type) {
    type.Method("RemoveClick", &HeroSpellSlot::RemoveClick);
}
ENGINE_CLASS(HeroSpellSlot, HeroSpellPrefab);

// Only reports the click; taking the spell out is left to the listener.
void HeroSpellSlot::RemoveClick() {
    OnRemoveClick.Raise(this, Spell());
}

} // namespace Dorevi
