/*
 * Shows a spell's mana cost, amount and duration, with the change at the next level in green, and
 * plays an effect once the spell has been upgraded. SetDetails writes the texts and remembers the
 * differences. UpgradeEffect relies on them to pick the figures to animate, so the spell must have
 * been shown at its old level first. When the effect completes, SetSpell draws everything again
 * for the new level.
 */
#include "ui/cards/details/SpellCardInfoPanel.h"

#include "battle/spells/HeroSpell.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "ui/cards/views/UpgradePanels.h"
#include "ui/common/Extensions.h"

using namespace Engine;
using namespace Zelkra;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

using namespace FormatingExtensions;

void SpellCardInfoPanel::Describe(Class<SpellCardInfoPanel>& type) {
    type.Required("ManaText", &SpellCardInfoPanel::m_ManaText)
        .Required("SpellType", &SpellCardInfoPanel::m_SpellType)
        .Required("AmountText", &SpellCardInfoPanel::m_AmountText)
        .Required("DurationText", &SpellCardInfoPanel::m_DurationText)
        .Field("ManaUpgradeParticles", &SpellCardInfoPanel::m_ManaUpgradeParticles)
        .Field("AmountUpgradeParticles", &SpellCardInfoPanel::m_AmountUpgradeParticles)
        .Field("DurationUpgradeParticles", &SpellCardInfoPanel::m_DurationUpgradeParticles)
        .Required("DurationParent", &SpellCardInfoPanel::m_DurationParent)
        .Required("AmountParent", &SpellCardInfoPanel::m_AmountParent)
        .Field("UpgradeDetails", &SpellCardInfoPanel::m_UpgradeDetails);
}
ENGINE_CLASS(SpellCardInfoPanel, Component);

void SpellCardInfoPanel::SetSpell(std::shared_ptr<IConcreteCard> spellCard, const DynamicHeroSpell& spellInfo) {
    m_SpellCard = std::move(spellCard);
    const SpellCard& card = *spellInfo.Spell->Card();
    const int level = spellInfo.Stats->Level;
    // The next level's figures are asked for only if the card can be upgraded; otherwise null
    // stands for no further level.
    SetDetails(*spellInfo.Spell, card.GetCardAttributes(level),
               m_SpellCard->IsUpgradable() ? &card.GetCardAttributes(level + 1) : nullptr);
    if (m_UpgradeDetails) {
        m_UpgradeDetails->SetObjectActive(true);
        m_UpgradeDetails->SetUnit(*m_SpellCard);
    }
}

void SpellCardInfoPanel::SetSpell(const SpellCard& spell, const HeroSpell& spellTemplate) {
    // With no next level given, the differences are zero and no green text appears.
    SetDetails(spellTemplate, spell.GetCardAttributes(1), nullptr);
    SetActive(m_UpgradeDetails, false);
}

void SpellCardInfoPanel::SetDetails(const HeroSpell& spell, const SpellCardStats& stats,
                                    const SpellCardStats* addionalStats) {
    // An effect still running would go on writing to these texts, and its completion would show
    // its own spell again.
    m_Effect.Kill();
    // Without a next level the stats are compared with themselves, which makes the differences
    // zero.
    const SpellCardStats& next = addionalStats ? *addionalStats : stats;
    const IntRange longer = spell.HasDuration() ? DurationDelta(stats, next) : IntRange();
    // Subtracted the other way round than the amount, since a lower cost is the gain: from 30 to
    // 25 gives 5, shown as 30 - 5.
    m_ManaDelta = stats.ManaCost - next.ManaCost;
    m_AmountDelta = spell.HasValue() ? next.Value - stats.Value : 0;
    // The change is a range, and its larger end decides whether the duration counts as improved. A
    // range of 0 to 1 gives 1.
    m_DurationDelta = std::max(longer.first, longer.second);

    m_SpellType->SetText(spell.Card()->Type()->Name());
    m_ManaText->SetText(ToText(stats.ManaCost) +
                        (m_ManaDelta != 0 ? Format(" <color=green> - {0}</color>", m_ManaDelta) : ""));
    m_DurationParent->SetActive(spell.HasDuration());
    m_DurationText->SetText(Localization::Format("Cards/Turns", DurationLabel(stats)) +
                            (longer != IntRange() ? Format(" <color=green> + {0}</color>",
                                                           Localization::Format("Cards/Turns", ToLabel(longer)))
                                                  : ""));
    m_AmountParent->SetActive(spell.HasValue());
    m_AmountText->SetText(Figure(stats.Value) +
                          (m_AmountDelta != 0 ? Format(" <color=green> + {0}</color>", Figure(m_AmountDelta)) : ""));
}

void SpellCardInfoPanel::UpgradeEffect(std::shared_ptr<DynamicHeroSpell> spellInfo) {
    m_Effect.Kill();
    if (m_UpgradeDetails) {
        m_UpgradeDetails->SetUnit(*m_SpellCard); // At once, or a second tap would go by the old price.
    }
    // The level has already gone up, so these are the new figures, while the differences tested
    // below still date from the old level.
    const SpellCardStats& stats = spellInfo->Spell->Card()->GetCardAttributes(spellInfo->Stats->Level);
    const Sequence sequence = Tweens::NewSequence(this);
    // Figures that did not improve are left out of the sequence.
    if (m_ManaDelta > 0) {
        AppendGain(sequence, m_ManaUpgradeParticles, m_ManaText, ToText(stats.ManaCost));
    }
    if (m_AmountDelta > 0) {
        AppendGain(sequence, m_AmountUpgradeParticles, m_AmountText, Figure(stats.Value));
    }
    if (m_DurationDelta > 0) {
        AppendGain(sequence, m_DurationUpgradeParticles, m_DurationText, ToText(stats.Duration()));
    }
    // The lambda holds its own share of spellInfo, so the spell outlives this call. Redrawing
    // waits until the end because it replaces the differences and the texts.
    m_Effect = sequence.OnComplete([this, spellInfo] { SetSpell(m_SpellCard, *spellInfo); });
}

void SpellCardInfoPanel::WhenStarted() {
    if (m_UpgradeDetails) {
        // The card is read at the click, not now, so this one subscription serves whichever spell
        // is shown later.
        m_UpgradeDetails->UpgradeButton()->OnClick.Subscribe(this, [this] { OnUpgradeClick.Raise(m_SpellCard); });
    }
}

} // namespace Dorevi
