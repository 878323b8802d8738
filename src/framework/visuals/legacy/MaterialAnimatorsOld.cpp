/*
 * Puts a shine on the `DynamicMaterialOld` beside it, either standing still or animated together
 * with the brightness. Enabling runs `Refresh`, which applies the fields through `ShowShine`;
 * after that `Update2` does the work of a frame. The animator moves two independent schedules on,
 * turns their progress into an added brightness and a position of the band, and raises its signal
 * when neither has anything left to do. The brightness is only shown on the material and not
 * stored there, so disabling can bring the material's own look back.
 */
#include "framework/visuals/legacy/MaterialAnimatorsOld.h"

#include "engine/render/Texture.h"
#include "framework/visuals/legacy/DynamicMaterialOld.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr float QuarterTurn = 1.57079f;

} // namespace

void ShinyWrapperOld::SetSettings(Ref<Material> material, const ShinySettings& settings, int shinyType,
                                  Color colorShiny, const Ref<Texture>& overrideShinyType) {
    const SharedMSTOld& stock = SharedMSTOld::Instance();
    // The atlas rectangle is read back from the material, so the core must have written its look
    // to it before this call.
    ShinyWrapper::SetSettings(material, settings, colorShiny, material->GetVector("_TexcoordAtlas"));
    // A given texture wins over the type. Any type other than 1, 2 or 3 falls back to the plain
    // gradient, so a number out of range does no harm.
    SetTexture(overrideShinyType ? overrideShinyType
               : shinyType == 1  ? stock.SHINY_GRADIENT_1
               : shinyType == 2  ? stock.SHINY_GRADIENT_2
               : shinyType == 3  ? stock.SHINY_GRADIENT_3
                                 : stock.SHINY_GRADIENT);
}

void ShinyComponentOld::Describe(Class<ShinyComponentOld>& type) {
    type.Field("LightSize", &ShinyComponentOld::LightSize)
        .Field("Intensity", &ShinyComponentOld::Intensity)
        .Field("OnlyLight", &ShinyComponentOld::OnlyLight)
        .Field("LightBump", &ShinyComponentOld::LightBump)
        .Field("Distortion", &ShinyComponentOld::Distortion)
        .Field("ShinyType", &ShinyComponentOld::ShinyType)
        .Field("ColorShiny", &ShinyComponentOld::ColorShiny)
        .Field("OverrideShinyType", &ShinyComponentOld::OverrideShinyType)
        .Method("Refresh", &ShinyComponentOld::Refresh);
}
ENGINE_CLASS(ShinyComponentOld, UpdateInEditor);

void ShinyComponentOld::CheckContent(std::vector<std::string>& problems) const {
    if (!GetComponent<DynamicMaterialOld>()) {
        problems.push_back(Format("A {0} needs a DynamicMaterialOld on its object.", ClassName()));
    }
}

// Does not test for a missing component, so callers rely on the requirement that `CheckContent`
// reports. `WhenDisabled` looks the component up by itself for that reason.
DynamicMaterialOld& ShinyComponentOld::Target() const {
    return *GetComponent<DynamicMaterialOld>();
}

void ShinyComponentOld::ShowShine(bool shown) {
    // This has to come before `GetMaterial`: turning the shine on makes the core change to its
    // vertex material, and the settings below must land on that one.
    Target().SetShiny(shown);
    // Without a shine its material may be a shared one.
    if (shown) {
        const ShinySettings settings{
            .LightSize = LightSize, .LightOnly = OnlyLight, .LightBump = LightBump, .Intensity = Intensity};
        m_ShinyWrapper.SetSettings(Target().GetMaterial(), settings, ShinyType, ColorShiny, OverrideShinyType);
        m_ShinyWrapper.SetDistortion(Distortion);
    }
}

void ShinyComponentOld::WhenDisabled() {
    if (const auto material = GetComponent<DynamicMaterialOld>()) {
        material->SetShiny(false);
        // Passing the stored values back replaces what the animator last showed. Without it the
        // graphic would keep the brightness of the frame in which the animation stopped.
        material->SetBrightnessMultiply(material->BrightnessMultiply());
        material->SetBrightness(material->Brightness());
    }
}

void DynamicMaterialShinyExtensionOld::Describe(Class<DynamicMaterialShinyExtensionOld>& type) {
    type.Field("ShinyEnabled", &DynamicMaterialShinyExtensionOld::ShinyEnabled);
}
ENGINE_CLASS(DynamicMaterialShinyExtensionOld, ShinyComponentOld);

void DynamicMaterialAnimatorOld::Describe(Class<DynamicMaterialAnimatorOld>& type) {
    using Self = DynamicMaterialAnimatorOld;
    type.Field("AutoAnimationBrightness", &Self::m_AutoAnimationBrightness)
        .Field("BrightnessType", &Self::m_BrightnessType)
        .Field("CustomBrightness", &Self::m_CustomBrightness)
        .Field("CustomCurve", &Self::m_CustomCurve)
        .Field("BrightnessM", &Self::m_BrightnessM)
        .Field("SpeedBrightness", &Self::m_SpeedBrightness)
        .Field("RepeatsBrightness", &Self::m_RepeatsBrightness)
        .Field("FirstDelayBrightness", &Self::m_FirstDelayBrightness)
        .Field("DelayBrightness", &Self::m_DelayBrightness)
        .Field("RepeatSequenceBrightness", &Self::m_RepeatSequenceBrightness)
        .Field("TimesSequenceDelayBrightness", &Self::m_TimesSequenceDelayBrightness)
        .Field("BrightnessOverride", &Self::m_BrightnessOverride)
        .Field("AutoAnimationShiny", &Self::m_AutoAnimationShiny)
        .Field("AnimateColor", &Self::m_AnimateColor)
        .Field("ColorShiny2", &Self::m_ColorShiny2)
        .Field("SpeedShiny", &Self::m_SpeedShiny)
        .Field("RepeatsShiny", &Self::m_RepeatsShiny)
        .Field("FirstDelayShiny", &Self::m_FirstDelayShiny)
        .Field("DelayShiny", &Self::m_DelayShiny)
        .Field("RepeatSequenceShiny", &Self::m_RepeatSequenceShiny)
        .Field("TimesSequenDelayceShiny", &Self::m_TimesSequenDelayceShiny)
        .Field("ShinyOverride", &Self::m_ShinyOverride)
        .Field("DefautltType", &Self::m_DefautltType);
}
ENGINE_CLASS(DynamicMaterialAnimatorOld, ShinyComponentOld);

// Clearing the flag lets the signal be raised again after the new run. As enabling also comes
// here, an object that is switched off and on starts both animations from the beginning.
void DynamicMaterialAnimatorOld::Refresh() {
    m_AllAnimationCompletedDispatch = false;
    m_BrightnessSequence.SetSettings(m_RepeatsBrightness, m_DelayBrightness, m_FirstDelayBrightness,
                                     m_RepeatSequenceBrightness, m_TimesSequenceDelayBrightness);
    m_ShinySequence.SetSettings(m_RepeatsShiny, m_DelayShiny, m_FirstDelayShiny, m_RepeatSequenceShiny,
                                m_TimesSequenDelayceShiny);
    ShowShine(m_AutoAnimationShiny);
}

// Does nothing on an inactive component, which loses nothing by it, since `WhenEnabled` refreshes
// anyway. Both public resets end here, so resetting one animation restarts the other as well.
void DynamicMaterialAnimatorOld::Restart() {
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void DynamicMaterialAnimatorOld::Update2() {
    // These are functions and not stored values because a schedule can complete during this very
    // frame. The test at the end then sees the new state and raises the signal without waiting a
    // frame.
    const auto pulsing = [this] { return m_AutoAnimationBrightness && !IsBrightnessCompleted(); };
    const auto sweeping = [this] { return m_AutoAnimationShiny && !IsShinyCompleted(); };
    if (pulsing()) {
        const std::optional<float> t = Advance(m_BrightnessSequence, m_SpeedBrightness);
        m_AddBrightness = t ? BrightnessAt(*t) : 0;
        RefreshBrightness();
    }
    if (sweeping()) {
        UpdateShine();
    }
    // An animation that is switched off counts as finished, so with both off the signal comes in
    // the first update. The exchange stands last: it sets the flag only once nothing is running,
    // and holds the signal back from then until the next `Refresh`.
    if (!pulsing() && !sweeping() && !std::exchange(m_AllAnimationCompletedDispatch, true)) {
        SIGNAL_COMPLTED.Raise();
    }
}

std::optional<float> DynamicMaterialAnimatorOld::Advance(ProgressIntervalWithSequence& schedule,
                                                         float secondsPerRun) const {
    // Progress is a share of the run, while the second argument stays in seconds. With 2 seconds
    // per run, a frame of 0.02 seconds adds 0.01. The schedule moves before the test for neutral,
    // so it goes on counting even while no progress is given back.
    const float t = schedule.Update(GetDeltaTime() / secondsPerRun, GetDeltaTime());
    const bool neutral =
        m_DefautltType == 2 ? !schedule.IsProgressing() : m_DefautltType == 1 && schedule.IsCompleted();
    return neutral ? std::nullopt : std::optional(t);
}

float DynamicMaterialAnimatorOld::BrightnessAt(float t) const {
    if (m_CustomBrightness) {
        // The curve's value is used as it is; the range in `m_BrightnessOverride` does not apply
        // to it.
        return m_CustomCurve.Evaluate(t);
    }
    const auto inRange = [this](float share) { return Lerp(m_BrightnessOverride.x, m_BrightnessOverride.y, share); };
    switch (m_BrightnessType) {
    // Goes from the low end to the high end and back. With a range of 0 to 1, t = 0.5 gives about
    // 1, and both ends give about 0.
    case ANIMATION_TYPE::HALF_SIN:
        return inRange(std::sin(t * 3.1415f));
    // Falls from the high end to the low end, the reverse of `QUATER_SIN` in direction.
    case ANIMATION_TYPE::BLINK:
        return inRange(std::cos(t * QuarterTurn));
    // A full wave that begins in the middle: for 0 to 1, t = 0 gives 0.5, t = 0.25 about 1 and t =
    // 0.75 about 0.
    case ANIMATION_TYPE::SIN:
        return inRange((std::sin(t * 6.283f) + 1) * 0.5f);
    case ANIMATION_TYPE::QUATER_SIN:
        return inRange(std::sin(t * QuarterTurn));
    // `DIGITAL` comes here: the high end up to and including t = 0.5, then the low end with no
    // transition.
    default:
        return inRange(t > 0.5f ? 0 : 1);
    }
}

void DynamicMaterialAnimatorOld::RefreshBrightness() {
    DynamicMaterialOld& material = Target();
    // The sum must not be stored. With an own brightness of 0.1 and 0.5 added, each frame shows
    // 0.6; if that were stored, the next frame would start from it and show 1.1. The kind that is
    // not animated is shown as 0 meanwhile, whatever the material has stored for it.
    material.SetBrightness(m_BrightnessM ? 0 : m_AddBrightness + material.Brightness(), false);
    material.SetBrightnessMultiply(m_BrightnessM ? m_AddBrightness + material.BrightnessMultiply() : 0, false);
}

void DynamicMaterialAnimatorOld::UpdateShine() {
    const std::optional<float> t = Advance(m_ShinySequence, m_SpeedShiny);
    // Turning the shine off may bring back a stock material, but the core keeps its vertex
    // material for the next run. That is why only the colour and the position are written here,
    // and not all the settings.
    Target().SetShiny(t.has_value());
    if (t && m_AnimateColor) {
        m_ShinyWrapper.SetColorShiny(Lerp(ColorShiny, m_ColorShiny2, *t));
    }
    // The sine makes the band start fast and slow down towards the end. From 1.55 to -1.5, a third
    // of the run already gives a share of 0.5, which is 0.025, near the middle.
    const float sweep = t ? Lerp(m_ShinyOverride.x, m_ShinyOverride.y, std::sin(*t * QuarterTurn)) : 0;
    m_ShinyWrapper.SetDistortion(Distortion + sweep);
}

} // namespace Zelkra
