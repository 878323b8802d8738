/*
 * Fills the battle's unit view from one unit and colours its stat signs by the buffs that still
 * last. SetUnit writes the texts, the icon and the health bar, then ShowBuffs turns the lasting
 * buffs into icons and tints the signs of the stats that they change. A click on a BuffIcon goes
 * out through a static event, which an enabled UnitInfoPanel passes on as its own OnBuffClick. The
 * signs go through Init in WhenCreated, before ShowBuffs restores or tints them.
 */
#include "ui/battle/panels/UnitInfoPanel.h"

#include "battle/units/DoreviCardUnit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/assets/IdTables.h"
#include "roster/cards/UnitStats.h"
#include "ui/battle/panels/UnitDetailsPanel.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/cards/details/UnitStatsPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// A buff that gives its unit no tint leaves its signs as they are.
void Tint(const std::vector<ColoredObject>& objects, const IUnitBuff& buff) {
    if (buff.BuffColor().a > 0) {
        for (const ColoredObject& object : objects) {
            object.SetColor(buff.BuffColor());
        }
    }
}

} // namespace

void BuffIcon::Describe(Class<BuffIcon>& type) {
    type.Required("Icon", &BuffIcon::m_Icon)
        .Required("Duration", &BuffIcon::m_Duration)
        .Field("ColorizedGraphjics", &BuffIcon::m_ColorizedGraphjics)
        .Method("Click", &BuffIcon::Click);
}
ENGINE_CLASS(BuffIcon, Component);

void BuffIcon::SetBuff(std::shared_ptr<IUnitBuff> buff) {
    // The buff must not be null, as it is read at once. The lines below go through m_Buff because
    // the move has emptied the parameter.
    m_Buff = std::move(buff);
    m_Icon->SetSprite(m_Buff->BuffIcon());
    m_Duration->SetText(ToText(m_Buff->Duration()));
    Tint(m_ColorizedGraphjics, *m_Buff);
}

void BuffIconPanel::Describe(Class<BuffIconPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(BuffIconPanel, Component);

void StatColoredObject::Describe(Class<StatColoredObject>& type) {
    type.Field("Stat", &StatColoredObject::Stat).Field("Objects", &StatColoredObject::Objects);
}

void UnitInfoPanel::Describe(Class<UnitInfoPanel>& type) {
    type.Required("UnitDetails", &UnitInfoPanel::m_UnitDetails)
        .Required("HealthText", &UnitInfoPanel::m_HealthText)
        .Required("StackText", &UnitInfoPanel::m_StackText)
        .Required("LevelText", &UnitInfoPanel::m_LevelText)
        .Required("Abilities", &UnitInfoPanel::m_Abilities)
        .Required("HealthFill", &UnitInfoPanel::m_HealthFill)
        .Required("PlayerColors", &UnitInfoPanel::m_PlayerColors)
        .Field("PlayerColored", &UnitInfoPanel::m_PlayerColored)
        .Required("BuffIconPanel", &UnitInfoPanel::m_BuffIconPanel)
        .Field("StatColorings", &UnitInfoPanel::m_StatColorings)
        .Method("Hide", &UnitInfoPanel::Hide);
}
ENGINE_CLASS(UnitInfoPanel, Component);

void UnitInfoPanel::WhenCreated() {
    for (StatColoredObject& stat : m_StatColorings) {
        // Init has to precede the first RestoreColor, so that there is a colour to go back to.
        std::ranges::for_each(stat.Objects, &ColoredObject::Init);
    }
}

void UnitInfoPanel::WhenEnabled() {
    // The event is shared by all BuffIcons, so a click on one outside this panel arrives here too.
    // WhenDisabled undoes this, so a disabled panel passes nothing on.
    BuffIcon::OnBuffIconClick.Subscribe(this, &UnitInfoPanel::BuffClicked);
}

void UnitInfoPanel::WhenDisabled() {
    BuffIcon::OnBuffIconClick.Unsubscribe(this, &UnitInfoPanel::BuffClicked);
}

void UnitInfoPanel::SetUnit(IUnit& unit) {
    // It must have come to life, and so know its own colours, before any is changed.
    SetObjectActive(true);
    const UnitStats& stats = unit.UnitStats();
    m_UnitDetails->SetUnitDetails(*unit.Template(), stats);
    m_UnitDetails->IconImage()->SetSprite(unit.Icon());
    // Set after SetUnitDetails, so that this text stands whatever that call wrote there. Damage of
    // 3 to 5 and a stack of 10 hand over 3, 5 and 50.
    m_UnitDetails->StatsPanel()->DamageText()->SetText(
        Localization::Format("Info/StackDamage", stats.Damage.x, stats.Damage.y,
                             stats.Damage.y * static_cast<float>(unit.UnitStackCount())));
    m_StackText->SetText(Localization::Number(unit.UnitStackCount()));
    m_HealthText->SetText(Localization::FormatText("{0}/{1}", unit.CurrentHealth(), unit.MaxHealth()));
    // Both sides become floats before the division: 30 of 40 fills 0.75, where whole numbers would
    // give 0.
    m_HealthFill->SetFillAmount(static_cast<float>(unit.CurrentHealth()) / static_cast<float>(unit.MaxHealth()));
    m_LevelText->SetText(DoreviCardUnit::LevelTextOf(unit));
    for (const Ref<Image>& image : m_PlayerColored) {
        image->SetColor(m_PlayerColors->GetColor(unit.PlayerNumber()));
    }
    ShowBuffs(unit);
    m_Abilities->Create(unit);
}

void UnitInfoPanel::ShowBuffs(IUnit& unit) {
    for (const StatColoredObject& stat : m_StatColorings) {
        // Tints of the unit shown before, or of a buff that has since ended, are taken off before
        // new ones go on.
        std::ranges::for_each(stat.Objects, &ColoredObject::RestoreColor);
    }
    // A buff with a duration of 0 or less gets neither an icon nor a tint.
    const BuffList lasting = Filtered(unit.Buffs(), [](const auto& buff) { return buff->Duration() > 0; });
    m_BuffIconPanel->Create(lasting);
    for (const std::shared_ptr<IUnitBuff>& buff : lasting) {
        const auto isModified = [&](const StatColoredObject& stat) { return stat.Stat == buff->ModifiiedStat(); };
        // The first entry for the stat is the one that is tinted. When two buffs change the same
        // stat, the later one in the list paints over the earlier, unless its colour has no alpha.
        if (const StatColoredObject* stat = FindIf(m_StatColorings, isModified)) {
            Tint(stat->Objects, *buff);
        }
    }
}

} // namespace Dorevi
