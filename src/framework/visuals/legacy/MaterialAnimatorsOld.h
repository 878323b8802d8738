#pragma once

#include "framework/animation/legacy/UpdateInEditor.h"
#include "framework/core/update/ProgressInterval.h"
#include "framework/visuals/animators/ShinyAnimator.h"

namespace Zelkra {

class DynamicMaterialOld;

class ShinyWrapperOld : public ShinyWrapper {
public:
    /// `shinyType` chooses a stock texture, from 0 to 3, unless one is given.
    void SetSettings(Engine::Ref<Engine::Material> material, const ShinySettings& settings, int shinyType,
                     Engine::Color colorShiny, const Engine::Ref<Engine::Texture>& overrideShinyType);
};

/// Puts a shine on the `DynamicMaterialOld` of its object, and takes it off when it is disabled.
class ShinyComponentOld : public UpdateInEditor {
public:
    static void Describe(Engine::Class<ShinyComponentOld>& type);

    float LightSize = 0.25f;
    float Intensity = 1;
    float OnlyLight = 0;
    float LightBump = 0.18f;
    float Distortion = 0; ///< Where the band stands: before the graphic at 1.55, and behind it at -1.5.
    int ShinyType = 0;
    Engine::Color ColorShiny;
    Engine::Ref<Engine::Texture> OverrideShinyType;

    /// Applies the fields.
    virtual void Refresh() = 0;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    DynamicMaterialOld& Target() const;
    void ShowShine(bool shown);

    ShinyWrapperOld m_ShinyWrapper;

private:
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override;
};

/// A shine that stands still. Changes of its fields show in the next frame.
class DynamicMaterialShinyExtensionOld final : public ShinyComponentOld {
public:
    static void Describe(Engine::Class<DynamicMaterialShinyExtensionOld>& type);

    bool ShinyEnabled = false;

    void Refresh() override { ShowShine(ShinyEnabled); }

private:
    void Update2() override { Refresh(); }
};

/// Pulses the brightness and sweeps the shine, each on a schedule of its own.
class DynamicMaterialAnimatorOld final : public ShinyComponentOld {
public:
    enum class ANIMATION_TYPE { HALF_SIN, BLINK, DIGITAL, SIN, QUATER_SIN };

    static void Describe(Engine::Class<DynamicMaterialAnimatorOld>& type);

    /// Once, when all that it animates has completed.
    Engine::Event<> SIGNAL_COMPLTED;

    bool IsBrightnessCompleted() const { return m_BrightnessSequence.IsCompleted(); }
    bool IsShinyCompleted() const { return m_ShinySequence.IsCompleted(); }

    /// Also restarts both schedules.
    void Refresh() override;
    void ResetBrightnessAnimation() { Restart(); }
    void ResetShinyAnimation() { Restart(); }
    /// Shows the material's own brightness with what is added to it now.
    void RefreshBrightness();

private:
    void Update2() override;
    void Restart();
    /// Moves a schedule on by this frame, and gives its progress; none while the look is to be neutral.
    std::optional<float> Advance(ProgressIntervalWithSequence& schedule, float secondsPerRun) const;
    float BrightnessAt(float t) const;
    void UpdateShine();

    bool m_AutoAnimationBrightness = false;
    ANIMATION_TYPE m_BrightnessType = ANIMATION_TYPE::HALF_SIN;
    bool m_CustomBrightness = false; ///< Whether the curve gives the value, in place of the type and the range.
    Engine::Curve m_CustomCurve;
    bool m_BrightnessM = false; ///< Whether it multiplies, instead of adding.
    Engine::Vector2 m_BrightnessOverride{0, 1};

    bool m_AutoAnimationShiny = false;
    bool m_AnimateColor = false;
    Engine::Color m_ColorShiny2;
    Engine::Vector2 m_ShinyOverride{1.55f, -1.5f};

    // The schedules. A speed is seconds for a run, and a count of -1 has no end.
    float m_SpeedBrightness = 1, m_SpeedShiny = 1;
    int m_RepeatsBrightness = -1, m_RepeatsShiny = -1;
    float m_FirstDelayBrightness = 0, m_FirstDelayShiny = 0;
    float m_DelayBrightness = 0, m_DelayShiny = 0;
    int m_RepeatSequenceBrightness = 0, m_RepeatSequenceShiny = 0;
    float m_TimesSequenceDelayBrightness = 0, m_TimesSequenDelayceShiny = 0;
    int m_DefautltType = 2; ///< When the look is neutral: 2 outside a run, 1 after the last, any other never.

    ProgressIntervalWithSequence m_BrightnessSequence, m_ShinySequence;
    float m_AddBrightness = 0;
    bool m_AllAnimationCompletedDispatch = false;
};
ENGINE_ENUM(DynamicMaterialAnimatorOld::ANIMATION_TYPE, HALF_SIN, BLINK, DIGITAL, SIN, QUATER_SIN);

} // namespace Zelkra
