/*
 * Shows spells in a hero's slots, in a library grouped by level, and singly with a price. In the
 * library a click climbs from the spell book panel through its SpellChosePanel to the
 * SpellLibraryPanel, so a listener needs only the outermost event. The magic stat goes the other
 * way, from the library down to the groups. SpellInfoDetail stands apart and shows whatever spell
 * it is given.
 */
#include "ui/cards/details/SpellLibrary.h"

#include "battle/spells/HeroSpell.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "roster/cards/SpellCard.h"
#include "ui/battle/panels/HeroSpellBookPanel.h"

using namespace Engine;

namespace Dorevi {

void HeroSpellsPanel::Describe(Class<HeroSpellsPanel>& type) {
    type.Include<PaddedItemPanel>();
}
ENGINE_CLASS(HeroSpellsPanel, Component);

void HeroSpellsPanel::SetupPrefab(const std::shared_ptr<DynamicHeroSpell>& spell, HeroSpellSlot& view) {
    view.SetSpell(spell);
    // Removing and clicking stay separate events on the panel, as they are on the slot.
    Relay(view.OnRemoveClick, this, OnRemoveClick);
    Relay(view.OnSpellClick, this, OnSpellClick);
}

void SpellChosePanel::Describe(Class<SpellChosePanel>& type) {
    type.Required("SpellLevel", &SpellChosePanel::m_SpellLevel)
        .Required("SpellBookPanel", &SpellChosePanel::m_SpellBookPanel)
        .Required("UnavailablePanel", &SpellChosePanel::m_UnavailablePanel);
}
ENGINE_CLASS(SpellChosePanel, Component);

void SpellChosePanel::Setup(const std::vector<std::shared_ptr<DynamicHeroSpell>>& spells, int level) {
    m_Level = level;
    m_SpellLevel->SetText(Localization::Format("Cards/SpellLevel", level));
    m_SpellBookPanel->Create(spells);
    // The spell book panel outlives a single Setup. Without this, a second Setup would add another
    // relay, and one click would be raised twice.
    m_SpellBookPanel->OnSpellClick.UnsubscribeAll(this);
    Relay(m_SpellBookPanel->OnSpellClick, this, OnSpellClick);
}

void SpellLibraryPanel::Describe(Class<SpellLibraryPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(SpellLibraryPanel, Component);

void SpellLibraryPanel::SetMagicStat(int statValue) {
    // Reaches only the groups that exist now. SetupPrefab does not apply the stat, so this has to
    // be called again after the groups are created.
    for (const Ref<SpellChosePanel>& group : Instances()) {
        group->Refresh(statValue);
    }
}

void SpellLibraryPanel::SetupPrefab(const LibrarySpells& group, SpellChosePanel& view) {
    view.Setup(group.Spells, group.Level);
    Relay(view.OnSpellClick, this, OnSpellClick);
}

void SpellInfoDetail::Describe(Class<SpellInfoDetail>& type) {
    type.Required("SpellName", &SpellInfoDetail::m_SpellName)
        .Required("SpellDescription", &SpellInfoDetail::m_SpellDescription)
        .Required("SpellCost", &SpellInfoDetail::m_SpellCost)
        .Required("SpellIcon", &SpellInfoDetail::m_SpellIcon)
        .Required("AdddButton", &SpellInfoDetail::m_AdddButton);
}
ENGINE_CLASS(SpellInfoDetail, Component);

void SpellInfoDetail::SetSpell(std::shared_ptr<DynamicHeroSpell> spell, bool isUnlocked, float cost) {
    m_Spell = std::move(spell);
    m_SpellName->SetText(m_Spell->Spell->AssetName());
    // The description is asked for at the spell's present level, so a level gained later shows
    // only after another SetSpell.
    m_SpellDescription->SetText(m_Spell->Spell->GetDescription(m_Spell->Stats->Level));
    m_SpellIcon->SetSprite(m_Spell->Spell->Icon());
    // A locked spell can still be read about, but its button is disabled and its price hidden.
    m_AdddButton->SetInteractable(isUnlocked);
    m_SpellCost->SetObjectActive(isUnlocked);
    // Written even while hidden, so the label holds no price from the spell before.
    ShowText(m_SpellCost, cost);
}

} // namespace Dorevi
