/*
 * Passes the stored look of one graphic to a dynamic shader and can also turn it into a line of
 * text and back. The base class holds the shader core and the renderer wrapper, which `Core` sets
 * up together at first use, and its `Refresh` writes the stored values into them.
 * `DynamicMaterialOld` adds shine, clip and colorize settings before that common refresh.
 * `DynamicMaterial2Old` adds the colour code and tweens that run through `SetColor`.
 */
#include "framework/visuals/legacy/DynamicMaterialOld.h"

#include "framework/visuals/materials/ColorCodeFields.h"

using namespace Engine;

namespace Zelkra {

using namespace ColorCodeFields;

namespace {

// Must match both the placeholders in `GetColorCode` and the fields that `SetColorCode` reads.
constexpr std::size_t FieldCount = 9;

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

// Case and surrounding blanks do not matter, so " TRUE " reads as true. Other words, such as "1",
// throw a `FormatError`, which `SetColorCode` catches.
bool ReadFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        throw FormatError(Format("\"{0}\" is neither true nor false.", text));
    }
    return word == "true";
}

} // namespace

void DynamicMaterialOldBase::Describe(Class<DynamicMaterialOldBase>& type) {
    type.Field("BlendMode", &DynamicMaterialOldBase::m_BlendMode)
        .Field("Grey", &DynamicMaterialOldBase::m_Grey)
        .Field("Color", &DynamicMaterialOldBase::m_Color)
        .Field("Hue", &DynamicMaterialOldBase::m_Hue)
        .Field("Contrast", &DynamicMaterialOldBase::m_Contrast)
        .Method("SetGrey", &DynamicMaterialOldBase::SetGrey)
        .Method("SetColor", &DynamicMaterialOldBase::SetColor)
        .Method("SetAlpha", &DynamicMaterialOldBase::SetAlpha);
}
ENGINE_CLASS(DynamicMaterialOldBase, Component);

// The wrapper gets its object only here, so `Core` has to run before the wrapper is used, as
// `Refresh` does in its first line.
DynamicShaderCoreOld& DynamicMaterialOldBase::Core() {
    if (!m_DynamicShader) {
        m_DynamicShader.emplace();
        m_RendererWrapper = RendererWrapperOld(*GetSceneObject());
    }
    return *m_DynamicShader;
}

void DynamicMaterialOldBase::SetColor(Color color) {
    Pass(&DynamicShaderCoreOld::SetColor, m_Color = color);
    m_RendererWrapper.SetColor(color);
}

// Without `setVariable` the value reaches the shader but is not stored, so it lasts only until the
// next `Refresh`. With 0 stored, a call with 0.5 and false shows 0.5, and the refresh brings back
// 0.
void DynamicMaterialOldBase::SetBrightness(float brightness, bool setVariable) {
    m_Brightness = setVariable ? brightness : m_Brightness;
    Pass(&DynamicShaderCoreOld::SetBrightness, brightness);
}

// Treats `setVariable` as `SetBrightness` does, but for the factor.
void DynamicMaterialOldBase::SetBrightnessMultiply(float brightness, bool setVariable) {
    m_BrightnessM = setVariable ? brightness : m_BrightnessM;
    Pass(&DynamicShaderCoreOld::SetBrightnessMultiply, brightness);
}

void DynamicMaterialOldBase::Refresh() {
    DynamicShaderCoreOld& core = Core();
    core.SetAtlas(m_RendererWrapper.IsSubtexture());
    core.SetAtlasCoords(m_RendererWrapper.GetTextureCoords());
    core.SetBlendMode(m_BlendMode);
    core.SetGrey(m_Grey);
    core.SetHue(m_Hue);
    core.SetBrightness(m_Brightness);
    core.SetBrightnessMultiply(m_BrightnessM);
    core.SetContrast(m_Contrast);
    core.SetMask(m_Mask);
    // Goes through the component's own setter rather than the core's, so that the renderer gets
    // the colour too.
    SetColor(m_Color);
}

void DynamicMaterialOldBase::EveryFrame() {
    if (m_RefreshEveryFrame) {
        Refresh();
    }
}

void DynamicMaterialOld::Describe(Class<DynamicMaterialOld>& type) {
    type.Field("Brightness", &DynamicMaterialOld::m_Brightness)
        .Field("BrightnessM", &DynamicMaterialOld::m_BrightnessM)
        .Field("Clip", &DynamicMaterialOld::m_Clip)
        .Field("Shiny", &DynamicMaterialOld::m_Shiny)
        .Field("MaskGuiMode", &DynamicMaterialOld::m_Mask)
        .Field("RefreshPropertyInUpdate", &DynamicMaterialOld::m_RefreshEveryFrame)
        .Field("ForceColor", &DynamicMaterialOld::m_ForceColor);
}
ENGINE_CLASS(DynamicMaterialOld, DynamicMaterialOldBase);

void DynamicMaterialOld::Refresh() {
    Core().SetShiny(m_Shiny);
    Core().SetClip(m_Clip);
    Core().SetShaderColorize(m_ForceColor);
    DynamicMaterialOldBase::Refresh();
}

// Some inherited members go by other field names here than in `DynamicMaterialOld`: `m_Brightness`
// is "BrightnessAdd" here and "Brightness" there.
void DynamicMaterial2Old::Describe(Class<DynamicMaterial2Old>& type) {
    type.Field("BrightnessAdd", &DynamicMaterial2Old::m_Brightness)
        .Field("BrightnessMultiply", &DynamicMaterial2Old::m_BrightnessM)
        .Field("MaskEnabled", &DynamicMaterial2Old::m_Mask)
        .Field("AnimationMode", &DynamicMaterial2Old::m_RefreshEveryFrame)
        .Field("ColorCode", &DynamicMaterial2Old::m_ColorCode)
        .Method("SetColorCode", &DynamicMaterial2Old::SetColorCode);
}
ENGINE_CLASS(DynamicMaterial2Old, DynamicMaterialOldBase);

// Writes the fields in the order in which `SetColorCode` reads them. The first character of the
// hex colour is cut off, because a "#" there would count as a separator and make a tenth field.
std::string DynamicMaterial2Old::GetColorCode() const {
    return Format("{0}#{1}#{2}#{3}#{4}#{5}#{6}#{7}#{8}", EnumName(m_BlendMode), m_Grey, m_Color.ToHex().substr(1),
                  m_Hue, m_Brightness, m_BrightnessM, m_Contrast, TrueOrFalse(m_Mask),
                  TrueOrFalse(m_RefreshEveryFrame));
}

// A code without exactly nine fields changes no value and gives no warning. The fields are taken
// over one by one, so if the hue cannot be read, mode, grey and colour are already new while the
// rest stay old.
void DynamicMaterial2Old::SetColorCode(std::string code) {
    if (const std::vector<std::string> fields = Split(code, '#'); fields.size() == FieldCount) {
        try {
            m_BlendMode = ReadMode<BLEND_MODE>(fields[0]);
            m_Grey = ReadNumber(fields[1]);
            // A colour that yields no value keeps the present one.
            m_Color = ReadColor(fields[2]).value_or(m_Color);
            m_Hue = ReadNumber(fields[3]);
            m_Brightness = ReadNumber(fields[4]);
            m_BrightnessM = ReadNumber(fields[5]);
            m_Contrast = ReadNumber(fields[6]);
            m_Mask = ReadFlag(fields[7]);
            m_RefreshEveryFrame = ReadFlag(fields[8]);
        } catch (const FormatError&) {
            Console::Warning("DYNAMIC MATERIAL INVALID COLOR CODE");
        }
    }
    // Built again from the fields, so that the stored code tells what is in force even after a
    // rejected input.
    m_ColorCode = GetColorCode();
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

// Ends the tweens that run on this component first, so that two of them do not write the colour in
// turn.
Tween DynamicMaterial2Old::DoColor(Color color, float duration, float delay) {
    Tweens::Kill(this);
    return Tweens::Property(Ref(this), &DynamicMaterial2Old::GetColor, &DynamicMaterial2Old::SetColor, color, duration)
        .SetDelay(delay);
}

// Red, green and blue are taken at the time of the call. Started in the middle of a colour tween,
// it ends that one and keeps the shade reached so far.
Tween DynamicMaterial2Old::DoAlpha(float alpha, float duration, float delay) {
    return DoColor(m_Color.WithAlpha(alpha), duration, delay);
}

} // namespace Zelkra
