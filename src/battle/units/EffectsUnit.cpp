/*
 * Draws a unit's condition: tile colour and scale, target markers, selection parts and the tint of
 * the figure. Initialize dresses it for its template and side, after which the Mark methods
 * repaint the tiles and UnMark returns them to the side's colour. Two tweens work on the same
 * tiles, a glow on their colour and a pulse on their scale. Their handles are kept so that a later
 * marking can stop them.
 */
#include "battle/units/EffectsUnit.h"

#include "battle/units/IUnitTemplate.h"
#include "battle/units/UnitAnimator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "framework/assets/IdTables.h"

using namespace Engine;

namespace Dorevi {

namespace {

constexpr Color FriendlyColor{0.26f, 1, 0.2f, 0.5f};
constexpr Color DangerColor{1, 0, 0, 0.5f};
constexpr Color SelectedColor{1, 1, 1, 0.6f};
constexpr Color IdleColor{0.5f, 0.5f, 0.5f, 0.5f};

// These ids select the marker sprite from m_TargetGraphicsSource.
constexpr int EnemyMarker = 1;
constexpr int FriendlyMarker = 4;

} // namespace

void EffectsUnit::Describe(Class<EffectsUnit>& type) {
    type.Required("PlayerColors", &EffectsUnit::m_PlayerColors)
        .Field("UnitTile", &EffectsUnit::m_UnitTile)
        .Field("Frame", &EffectsUnit::m_Frame)
        .Field("ShowOnSelect", &EffectsUnit::m_ShowOnSelect)
        .Required("TargetGraphic", &EffectsUnit::m_TargetGraphic)
        .Field("TargetGraphic2", &EffectsUnit::m_TargetGraphic2)
        .Required("TargetGraphicsSource", &EffectsUnit::m_TargetGraphicsSource)
        .Field("PlayerGraphics", &EffectsUnit::m_PlayerGraphics)
        .Field("ColorizeGraphic", &EffectsUnit::m_ColorizeGraphic)
        .Field("HeightComponents", &EffectsUnit::m_HeightComponents)
        .Field("RaycastTargetted", &EffectsUnit::m_RaycastTargetted)
        .Field("EffectAffectedTransforms", &EffectsUnit::m_EffectAffectedTransforms)
        .Required("UnitImage", &EffectsUnit::m_UnitImage)
        .Field("FlashImage", &EffectsUnit::m_FlashImage)
        .Required("Animators", &EffectsUnit::m_Animators)
        .Required("UnitGraphicRoot", &EffectsUnit::m_UnitGraphicRoot);
}
ENGINE_CLASS(EffectsUnit, Component);

void EffectsUnit::Initialize() {
    // Looked up once and kept, since a pooled unit is initialised again for other templates.
    if (!m_Animator) {
        m_Animator = GetComponent<IUnitAnimator>();
    }
    // Restores the parts before Init runs on them, so a tint left from an earlier use is not what
    // Init finds.
    UnColorize();
    for (auto& part : m_ColorizeGraphic) {
        part.Init();
    }
    for (const auto& part : m_PlayerGraphics) {
        part->SetColor(PlayerColor());
    }
    // Needs the template, and its clips are chosen anew on each call because the unit may now
    // stand for another one.
    m_Animator->Initialize(m_Animators->GetObject(*Template()));

    const float height = Template()->UnitHeight();
    m_UnitImage->GetRect()->SetSize(Vector2(height));
    for (const auto& part : m_HeightComponents) {
        part->SetAnchoredPosition({part->AnchoredPosition().x, height});
    }
}

void EffectsUnit::WhenEnabled() {
    // The unit can be enabled before Initialize has found its animator.
    if (m_Animator) {
        m_Animator->SetRandomSeed();
    }
}

void EffectsUnit::OnUnitDeselected() {
    // UnMark leaves a pulse running, so it is stopped here, which also sets the tiles back to full
    // size.
    StopPulse();
    UnMark();
}

void EffectsUnit::MarkAsFriendly() {
    SetColor(FriendlyColor);
    ShowTargetMarker(FriendlyMarker);
}

void EffectsUnit::MarkAsReachableEnemy() {
    SetColor(DangerColor);
    ShowTargetMarker(EnemyMarker);
}

void EffectsUnit::MarkAsSelected() {
    // An inactive unit gets no pulse, colour or selection parts at all.
    if (GetSceneObject()->IsActive()) {
        Pulse(1, 0.9f);
        SetColor(SelectedColor);
        ShowSelection(true);
    }
}

void EffectsUnit::MarkAsFinished() {
    SetColor(IdleColor);
}

void EffectsUnit::MarkAsPassed() {
    SetColor(IdleColor);
}

void EffectsUnit::MarkAsDefending(Ref<Component>) {
    if (GetSceneObject()->IsActive()) {
        Glow(DangerColor, 0.6f);
    }
}

void EffectsUnit::MarkAsDestroyed() {
    // Stops both tweens but repaints nothing and hides no marker, unlike UnMark.
    StopPulse();
    m_ColorModification.Kill();
}

void EffectsUnit::UnMark() {
    SetColor(PlayerColor());
    m_TargetGraphic->SetObjectActive(false);
    ShowSelection(false);
}

void EffectsUnit::ColorizeUnit(Color color) {
    for (const auto& part : m_ColorizeGraphic) {
        part.SetColor(color);
    }
}

void EffectsUnit::UnColorize() {
    for (const auto& part : m_ColorizeGraphic) {
        part.RestoreColor();
    }
}

void EffectsUnit::ShowFigure(Ref<Sprite> figure) {
    m_UnitImage->SetSprite(figure);
    ShowSprite(m_FlashImage, figure);
}

void EffectsUnit::ClearEffectImpacts() {
    // Rotation and position go back to zero, so a part listed here must rest at zero. Its scale is
    // not touched.
    for (const auto& part : m_EffectAffectedTransforms) {
        part->SetLocalAngles({});
        part->SetAnchoredPosition({});
    }
}

Color EffectsUnit::PlayerColor() const {
    return m_PlayerColors->GetColor(m_PlayerNumber);
}

void EffectsUnit::SetColor(Color color) {
    // A glow still running would paint over the new colour at its next step.
    m_ColorModification.Kill();
    PaintTiles(color);
}

void EffectsUnit::PaintTiles(Color color) {
    // Leaves the glow alone, because the glow itself paints through here and would end itself if
    // it used SetColor.
    for (const auto& tile : m_UnitTile) {
        tile->SetColor(color);
    }
}

void EffectsUnit::ScaleTiles(float scale) {
    for (const auto& tile : m_UnitTile) {
        tile->GetTransform()->SetLocalScale(scale);
    }
}

void EffectsUnit::ShowTargetMarker(int spriteId) {
    // Both target images get the same marker.
    const Ref<Sprite> marker = m_TargetGraphicsSource->GetGraphic(spriteId);
    m_TargetGraphic->SetSprite(marker);
    m_TargetGraphic->SetObjectActive(true);
    ShowSprite(m_TargetGraphic2, marker);
}

void EffectsUnit::ShowSelection(bool shown) {
    for (const auto& part : m_ShowOnSelect) {
        part->SetActive(shown);
    }
}

void EffectsUnit::SetTargetTappable(bool tappable) {
    for (const auto& area : m_RaycastTargetted) {
        area->SetCatchesPointer(tappable);
    }
}

void EffectsUnit::Glow(Color color, float cooloutTime) {
    m_ColorModification.Kill();
    // The seconds left serve directly as the blend weight, not as a share of the whole time. A
    // glow of 0.6 seconds in DangerColor therefore starts at 0.6 of the way from clear white,
    // which is (1, 0.4, 0.4, 0.3), and fades to nothing. The colour is captured by value because
    // the tween outlives this call.
    const auto paint = [this, color](float secondsLeft) {
        PaintTiles(Lerp(Color::White().WithAlpha(0), color, secondsLeft));
    };
    m_ColorModification =
        Tweens::Between(this, cooloutTime, 0.0f, cooloutTime, paint).SetEase(Ease::Linear).OnComplete([this] {
            // Ends in the side's colour, whatever marking the tiles had before the glow.
            PaintTiles(PlayerColor());
        });
}

void EffectsUnit::Pulse(float duration, float scaleFactor) {
    // Ends the earlier pulse before its handle is overwritten; otherwise two tweens would scale
    // the same tiles and the first could no longer be stopped through it.
    StopPulse();
    // Duration and factor are copied into the closure, which runs long after this call has
    // returned.
    const auto scale = [=, this](float seconds) {
        const float half = duration / 2;
        ScaleTiles(seconds < half ? Lerp(scaleFactor, 1.0f, half - seconds)
                                  : Lerp(1.0f, scaleFactor, duration - seconds));
    };
    m_PulseRoutine = Tweens::Between(this, 0.0f, duration, duration, scale).SetEase(Ease::Linear).SetLoops(-1);
}

void EffectsUnit::StopPulse() {
    m_PulseRoutine.Kill();
    // The pulse may be stopped at any scale, so the tiles are set back to full size.
    ScaleTiles(1);
}

} // namespace Dorevi
