/*
 * Drives the button for the spell book and the panel that lists the spells, both with a mana count
 * and a bar. The panel creates its entries from the spells, then greys them by mana. Clicks travel
 * the other way, from an entry's events to the panel's own, so listeners need to know only the
 * panel. The button just reports its click and does not open the panel itself.
 */
#include "ui/battle/panels/HeroSpellBookPanel.h"

#include "battle/spells/HeroSpell.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "framework/visuals/DynamicMaterial.h"
#include "roster/cards/SpellCard.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

constexpr float FillSeconds = 0.5f, FlashSeconds = 0.3f;

// Sets the bar to the share of mana left, 3 of 10 giving 0.3, and to empty when maxMana is 0, so
// that nothing is divided by it. The bar may be missing, as both callers hold it in an optional
// field.
void FillManaBar(const Ref<Image>& bar, int mana, int maxMana, bool animate) {
    if (!bar) {
        return;
    }
    const float share = maxMana > 0 ? static_cast<float>(mana) / static_cast<float>(maxMana) : 0;
    // An older fill still running would go on writing over the new amount.
    Tweens::Kill(bar);
    if (animate) {
        Tweens::Fill(bar, share, FillSeconds);
    } else {
        bar->SetFillAmount(share);
    }
}

} // namespace

void SpellBookButton::Describe(Class<SpellBookButton>& type) {
    type.Required("Button", &SpellBookButton::m_Button)
        .Required("Opened", &SpellBookButton::m_Opened)
        .Required("Closed", &SpellBookButton::m_Closed)
        .Required("ManaText", &SpellBookButton::m_ManaText)
        .Field("MannaFill", &SpellBookButton::m_MannaFill)
        .Field("ManaDM", &SpellBookButton::m_ManaDM)
        .Method("SpellBookClick", &SpellBookButton::SpellBookClick);
}
ENGINE_CLASS(SpellBookButton, Component);

bool SpellBookButton::Interactable() const {
    return m_Button->IsInteractable();
}

// The two pictures are opposites and follow the button only through here; changing the button
// directly would leave them out of step.
void SpellBookButton::SetInteractable(bool interactable) {
    m_Button->SetInteractable(interactable);
    m_Opened->SetActive(interactable);
    m_Closed->SetActive(!interactable);
}

void SpellBookButton::Refresh(int mana, int maxMana, bool animate) {
    m_ManaText->SetText(ToText(mana));
    FillManaBar(m_MannaFill, mana, maxMana, animate);
    // The flash starts at full added brightness and falls back to 0, the neutral value.
    if (animate && m_ManaDM) {
        Tweens::Between(m_ManaDM, 1.0f, 0.0f, FlashSeconds,
                        [picture = m_ManaDM](float brightness) { picture->SetBrightnessAddictive(brightness); });
    }
}

void HeroSpellBookPanel::Describe(Class<HeroSpellBookPanel>& type) {
    type.Include<GenericItemPanel>()
        .Field("Mana", &HeroSpellBookPanel::m_Mana)
        .Field("ManaFill", &HeroSpellBookPanel::m_ManaFill)
        .Field("CastLock", &HeroSpellBookPanel::m_CastLock)
        .Method("Close", &HeroSpellBookPanel::Close);
}
ENGINE_CLASS(HeroSpellBookPanel, Component);

void HeroSpellBookPanel::Init(const std::vector<std::shared_ptr<DynamicHeroSpell>>& spells, int manaRemainig,
                              int manaTotal, bool turnAlreadyCast) {
    // The entries must exist before mana is dealt out to them.
    Create(spells);
    for (const Ref<HeroSpellPrefab>& entry : m_Instances) {
        // After a cast this turn, a mana of 0 greys each spell with a cost above 0, while the text
        // and bar below still show the real mana.
        entry->SetRemainingMana(turnAlreadyCast ? 0 : manaRemainig);
    }
    ShowText(m_Mana, manaRemainig);
    FillManaBar(m_ManaFill, manaRemainig, manaTotal, true);
    MonoExtensions::SetActive(m_CastLock, turnAlreadyCast);
}

void HeroSpellBookPanel::SetupPrefab(const std::shared_ptr<DynamicHeroSpell>& spell, HeroSpellPrefab& entry) {
    entry.SetSpell(spell);
    entry.OnSpellClick.Subscribe(this, std::bind_front(&HeroSpellPrefab::SpellEvent::Raise, &OnSpellClick));
    entry.OnSpellInfoClick.Subscribe(this, std::bind_front(&HeroSpellPrefab::SpellEvent::Raise, &OnSpellInfoClick));
}

Ref<HeroSpellPrefab> HeroSpellBookPanel::GetSpell(int id) const {
    const auto* found = FindIf(m_Instances, [id](const auto& entry) { return entry->Spell()->Spell->Id() == id; });
    return found ? *found : nullptr;
}

} // namespace Dorevi
