/*
 * Previews an attack on the units being targeted, with a pooled card for each and a line from the
 * attacker. UnitTargettingPanel listens to the units' events from StartCombat to EndCombat; a
 * targeted unit borrows a card from the pool, and gives it back when it is no longer targeted or
 * is destroyed. AttackInfoScript turns the least and greatest result into text and picks the side
 * on which it opens. A card may be borrowed again while it is still closing, so it remembers a
 * request to show until the closing ends.
 */
#include "ui/battle/panels/UnitTargettingPanel.h"

#include "battle/turns/input/CellGridSpellSelected.h"
#include "battle/units/IUnit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "framework/components/motion/CustomLineRenderer.h"
#include "ui/battle/CombatScreen.h"

using namespace Engine;

namespace Dorevi {
namespace {

/// Rolls that lie closer together than this count as one.
constexpr float SameDamage = 0.09f;
constexpr float ImmuneResistance = 100;

// Formats without decimals: 12 and 15 give "12 - 15", while 12 and 12.05 differ by less than
// SameDamage and give just "12". Whole death counts become a range as soon as they differ by one.
std::string RangeText(float least, float most) {
    return std::abs(most - least) > SameDamage ? Localization::FormatText("{0:#,##0} - {1:#,##0}", least, most)
                                          : Localization::Number(least, "#,##0");
}

} // namespace

void AttackInfoScript::Describe(Class<AttackInfoScript>& type) {
    type.Required("InfoPanel", &AttackInfoScript::m_InfoPanel)
        .Required("DamageStat", &AttackInfoScript::m_DamageStat)
        .Required("DeathStat", &AttackInfoScript::m_DeathStat)
        .Required("DamageRow", &AttackInfoScript::m_DamageRow)
        .Required("DeathRow", &AttackInfoScript::m_DeathRow)
        .Required("Icon", &AttackInfoScript::m_Icon)
        .Field("ThingsToFlip", &AttackInfoScript::m_ThingsToFlip)
        .Field("RowsToLimitWidth", &AttackInfoScript::m_RowsToLimitWidth)
        .Field("RowWidthLimit", &AttackInfoScript::m_RowWidthLimit);
}
ENGINE_CLASS(AttackInfoScript, Component);

void AttackInfoScript::SetAttackResult(const AttackPrewiev& preview) {
    const AttackResult &least = preview.Minimum, &most = preview.Maximum;
    // Resistance of exactly 100 already counts as immune; 99 still shows numbers.
    const bool immune = preview.Resistance >= ImmuneResistance;
    const bool kills = most.StackDead > 0;
    m_DamageStat->SetText(immune ? Localization::Get("Info/Immune") : RangeText(least.FullDamage, most.FullDamage));
    m_DeathStat->SetText(immune ? Localization::Get("Info/Immune")
                                : RangeText(static_cast<float>(least.StackDead), static_cast<float>(most.StackDead)));
    // The two rows exclude each other: a possible kill shows deaths, otherwise damage is shown. If
    // the greatest damage is 0 and the target is not immune, both stay hidden.
    m_DamageRow->SetActive(!kills && (most.FullDamage > 0 || immune));
    m_DeathRow->SetActive(kills);
    m_Icon->SetSprite(preview.AttackIcon);
    m_Icon->SetColor(immune ? Color(0.5f, 0.5f, 0.5f, 1) : Color::White());
    // Comes after the texts are set, because it measures them.
    LimitRowsLayoutWidth();
}

void AttackInfoScript::LimitRowsLayoutWidth() {
    for (const Ref<LayoutElement>& row : m_RowsToLimitWidth) {
        // With a limit of 200, a text 240 wide is held to 200, and one 150 wide gets -1 in place
        // of a fixed width. This is decided anew for each result, so a shorter text loses the
        // earlier limit.
        const bool tooWide = row->GetComponent<Text>()->PreferredWidth() >= m_RowWidthLimit;
        row->SetPreferredWidth(tooWide ? m_RowWidthLimit : -1);
    }
}

void AttackInfoScript::Show() {
    if (m_Pop.IsShown()) {
        return;
    }
    // Opening waits for the running close; the callback in Hide picks the request up.
    if (m_Pop.IsHiding()) {
        m_ShowWhenHidden = true;
        return;
    }
    // A card whose right edge lies past the middle of the screen opens to the left. This reads the
    // present place, so the card must be moved before Show.
    const bool inRightHalf = ScreenRect(*GetRect()).Max().x > Screen::Width() / 2;
    for (const Ref<Transform>& element : m_ThingsToFlip) {
        FlipChildren(*element, inRightHalf);
    }
    m_Pop.Show(m_InfoPanel, PopSeconds);
}

void AttackInfoScript::Hide() {
    // A new Hide cancels a request to show that was still waiting.
    m_ShowWhenHidden = false;
    m_Pop.Hide(m_InfoPanel, PopSeconds, [this] {
        // Clears the request as it reads it, so one request reopens the card once.
        if (std::exchange(m_ShowWhenHidden, false)) {
            Show();
        }
    });
}

void AttackInfoScript::FlipChildren(const Transform& element, bool left) {
    for (const Ref<Transform>& child : element.Children()) {
        const Ref<RectTransform> rect = child->GetRect();
        // For the left side the anchor is at x 0 and the pivot at x 1, so the child hangs outward
        // from the element's left edge; for the right side both are mirrored.
        const Vector2 side(left ? 0 : 1, 0.5f);
        const Vector2 offset = rect->AnchoredPosition();
        rect->SetAnchors(side, side);
        rect->SetPivot({1 - side.x, side.y});
        // The absolute value makes repeated flips harmless: an offset of 30 becomes -30 on the
        // left, stays -30 if flipped left again, and returns to 30 on the right.
        rect->SetAnchoredPosition({std::abs(offset.x) * (left ? -1 : 1), offset.y});
        if (const Ref<Text> label = child->GetComponent<Text>()) {
            label->SetAlign(left ? Alignment::Right : Alignment::Left);
        }
    }
}

void UnitTargettingPanel::Describe(Class<UnitTargettingPanel>& type) {
    type.Required("TargetedInfoPrefab", &UnitTargettingPanel::m_TargetedInfoPrefab)
        .Field("InfoPoolSize", &UnitTargettingPanel::m_InfoPoolSize)
        .Field("AimLine", &UnitTargettingPanel::m_AimLine);
}
ENGINE_CLASS(UnitTargettingPanel, Component);

void UnitTargettingPanel::WhenCreated() {
    // The cards are children of this panel, so the positions given to them later are in its local
    // space.
    while (CountOf(m_InfoPool) < m_InfoPoolSize) {
        m_InfoPool.push_back(Instantiate(m_TargetedInfoPrefab, GetTransform()));
    }
}

void UnitTargettingPanel::StartCombat(const ICombatStateMachine& machine) {
    // Ends an earlier combat first, so that no unit is subscribed to twice.
    EndCombat();
    m_Machine = &machine;
    // A list of its own, so that EndCombat can unsubscribe from the same units whatever the
    // machine's list holds by then.
    m_Watched = machine.Units();
    for (const Ref<IUnit>& unit : m_Watched) {
        unit->UnitTargetted.Subscribe(this, &UnitTargettingPanel::UnitTargetted);
        unit->UnitUnTargetted.Subscribe(this, &UnitTargettingPanel::UnitUnTargetted);
        unit->UnitDestroyed.Subscribe(this, [this](Ref<IUnit> dead, UnitDiedEventArgs) { StopWatching(dead); });
    }
}

void UnitTargettingPanel::EndCombat() {
    for (const Ref<IUnit>& unit : std::exchange(m_Watched, {})) {
        StopWatching(unit);
    }
    StopAiming();
    m_Machine = nullptr;
}

void UnitTargettingPanel::StopWatching(Ref<IUnit> unit) {
    // Returns the card and clears the line before the check, so this happens for an empty
    // reference too. A unit without a card passes through unharmed, which lets EndCombat repeat
    // this for units already destroyed.
    UnitUnTargetted(unit);
    if (unit) {
        unit->UnitTargetted.UnsubscribeAll(this);
        unit->UnitUnTargetted.UnsubscribeAll(this);
        unit->UnitDestroyed.UnsubscribeAll(this);
    }
}

void UnitTargettingPanel::UnitTargetted(Ref<IUnit> unit, TargetPreviewArgs args) {
    // A unit targeted again keeps its card and just gets new numbers. With the pool empty, a
    // further unit gets neither card nor line.
    if (!m_ShowedInfoCardIdIndexes.contains(unit)) {
        if (m_InfoPool.empty()) {
            return;
        }
        m_ShowedInfoCardIdIndexes[unit] = m_InfoPool.front();
        m_InfoPool.pop_front();
    }
    AttackInfoScript& card = *m_ShowedInfoCardIdIndexes[unit];
    // Placed before Show, which chooses the side from this position.
    card.GetTransform()->SetLocalPosition(CombatScreen::GetEntityPosition(*unit, *GetTransform()));
    card.SetAttackResult(args.Preview);
    card.Show();
    Aim(unit);
}

void UnitTargettingPanel::Aim(const Ref<IUnit>& target) {
    // Without a machine there is no attacker, so the test below reaches m_Machine only when it is
    // set.
    const Ref<IUnit> attacker = m_Machine ? m_Machine->CurrentPlayingUnit() : nullptr;
    // A spell, or the computer's choice, has no line.
    if (!m_AimLine || !attacker || attacker->PlayerNumber() == target->PlayerNumber() ||
        !m_Machine->IsHumanPlayerTurn() || std::dynamic_pointer_cast<CellGridSpellSelected>(m_Machine->State())) {
        return;
    }
    // Remembers the latest target, so that the line outlasts the release of another unit: if B is
    // targeted before A is let go, the line to B stays.
    m_Aimed = target;
    m_AimLine->SetPositions(CombatScreen::GetEntityPosition(*attacker, *GetTransform()),
                            CombatScreen::GetEntityPosition(*target, *GetTransform()));
    m_AimLine->GetSceneObject()->SetActive(true);
}

void UnitTargettingPanel::StopAiming() {
    m_Aimed = nullptr;
    if (m_AimLine) {
        m_AimLine->GetSceneObject()->SetActive(false);
    }
}

void UnitTargettingPanel::UnitUnTargetted(Ref<IUnit> unit) {
    if (unit && unit == m_Aimed) {
        StopAiming();
    }
    if (const auto shown = m_ShowedInfoCardIdIndexes.extract(unit)) {
        shown.mapped()->Hide();
        // Goes to the back while cards are taken from the front, so a card that is still closing
        // is reused as late as possible.
        m_InfoPool.push_back(shown.mapped());
    }
}

} // namespace Dorevi
