/*
 * Puts short-lived copies of prefabs on the battlefield for losses and deaths. Each call makes its
 * own copy, takes its place from the unit, starts the animation and arranges for the copy to be
 * destroyed at the end. No member keeps hold of a copy, so calls that overlap do not share one.
 */
#include "ui/battle/panels/FieldOverlays.h"

#include "battle/effects/AnimationUnitDead.h"
#include "battle/units/IUnit.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/components/motion/TweenExtensions.h"
#include "ui/battle/CombatScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void FloatingNumbers::Describe(Class<FloatingNumbers>& type) {
    type.Required("Label", &FloatingNumbers::m_Label)
        .Field("GridTextOffset", &FloatingNumbers::m_GridTextOffset)
        .Field("GridTextRise", &FloatingNumbers::m_GridTextRise)
        .Field("GridTextDuration", &FloatingNumbers::m_GridTextDuration)
        .Field("GridTextShowDuration", &FloatingNumbers::m_GridTextShowDuration)
        .Field("GridTextFadeAmmount", &FloatingNumbers::m_GridTextFadeAmmount)
        .Field("GridTextMainEase", &FloatingNumbers::m_GridTextMainEase)
        .Field("GridTextShowEase", &FloatingNumbers::m_GridTextShowEase)
        .Field("GridTextHideEase", &FloatingNumbers::m_GridTextHideEase);
}
ENGINE_CLASS(FloatingNumbers, Component);

// With the default fields the label starts 160 above the unit's position and rises to 230 above it
// in 0.75 seconds, while it pops to size in the first 0.2.
void FloatingNumbers::Show(IUnit& unit, int lost) {
    const Ref<Text> label = Instantiate(m_Label, GetTransform());
    const Ref<Transform> place = label->GetTransform();
    const Vector3 start = CombatScreen::GetEntityPosition(unit, *GetTransform()) + Vector3(0, m_GridTextOffset, 0);
    label->SetText(Localization::FormatText("-{0}", lost));
    place->SetLocalPosition(start);
    place->SetLocalScale(0);
    TweenExtensions::DOAnimateShow(place, m_GridTextShowDuration).SetEase(m_GridTextShowEase);
    Tweens::LocalMoveAxis(place, 1, start.y + m_GridTextRise, m_GridTextDuration).SetEase(m_GridTextMainEase);
    // Fade and rise share one duration, so the label is not destroyed in the middle of its rise.
    Tweens::Fade(label, m_GridTextFadeAmmount, m_GridTextDuration).SetEase(m_GridTextHideEase).OnComplete([label] {
        label->GetSceneObject()->Destroy();
    });
}

void DisloveEffect::Describe(Class<DisloveEffect>& type) {
    type.Required("SingletIcon", &DisloveEffect::m_SingletIcon).Required("DoubleIcon", &DisloveEffect::m_DoubleIcon);
}
ENGINE_CLASS(DisloveEffect, Component);

void DisloveEffect::Trigger(IUnit& unit) {
    constexpr float Seconds = 1;
    const Ref<RectTransform> figure = unit.UnitGraphic()->GetRect();
    // Placed beside the unit's object rather than under it, so the figure does not hang on that
    // object staying.
    const Ref<Image> icon = Instantiate(unit.Template()->UnitSize() > 1 ? m_DoubleIcon : m_SingletIcon,
                                        unit.MonoObject()->GetTransform()->Parent());
    icon->SetSprite(unit.Skin().UnitSprite);
    icon->GetRect()->SetSizeDelta(figure->Size());
    icon->GetRect()->SetPosition(figure->Position());
    // A negative orientation gives an x scale of -1, which mirrors the figure.
    icon->GetRect()->SetLocalScale(Vector3(static_cast<float>(SignOf(unit.Orientation())), 1, 1));
    icon->GetComponent<AnimationUnitDead>()->Animate();
    // The timer alone decides when the figure goes; it does not wait for the animation to report
    // its end.
    Tweens::DelayedCall(icon, Seconds, [icon] { icon->GetSceneObject()->Destroy(); });
}

} // namespace Dorevi
