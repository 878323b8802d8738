/*
 * Turns look settings such as colour, hue, contrast and blend mode into a material and puts it on
 * the object's renderer. OnUpdate makes the shader core and the renderer wrapper on first use.
 * While the component is enabled, it then settles the colour, passes the settings to the core and
 * gives the core's material to the wrapper. The same settings can be written as a text code and
 * read back, and ColorCodeValidate keeps the two in step. DynamicMaterialGroup reuses all this
 * with a wrapper for groups.
 */
#include "framework/visuals/DynamicMaterial.h"

#include "framework/visuals/RendererWrapper.h"
#include "framework/visuals/materials/ColorCodeFields.h"
#include "framework/visuals/materials/DynamicShaderCore.h"

using namespace Engine;

namespace Zelkra {

using namespace ColorCodeFields;

namespace {

// GetColorCode writes this many parts and ReadColorCode reads them by position, so all three must
// change together.
constexpr std::size_t FieldCount = 9;

const char* OnOrOff(bool on) {
    return on ? "On" : "Off";
}

} // namespace

void DynamicMaterial::Describe(Class<DynamicMaterial>& type) {
    type.Field("FastBlendModes", &DynamicMaterial::FastBlendModes)
        .Field("BlendMode", &DynamicMaterial::BlendMode)
        .Field("LayerBlendMode", &DynamicMaterial::LayerBlendMode)
        .Field("Saturation", &DynamicMaterial::Saturation)
        .Field("Color", &DynamicMaterial::Color)
        .Field("Hue", &DynamicMaterial::Hue)
        .Field("BrightnessAddictive", &DynamicMaterial::BrightnessAddictive)
        .Field("BrightnessMultiply", &DynamicMaterial::BrightnessMultiply)
        .Field("Contrast", &DynamicMaterial::Contrast)
        .Field("MaskEnabled", &DynamicMaterial::MaskEnabled)
        .Field("ColorCode", &DynamicMaterial::m_ColorCode)
        .Method("SetColor", &DynamicMaterial::SetColor)
        .Method("SetAlpha", &DynamicMaterial::SetAlpha)
        .Method("SetColorCode", &DynamicMaterial::SetColorCode);
}
ENGINE_CLASS(DynamicMaterial, UpdateInEditorCore);

DynamicMaterial::DynamicMaterial() = default;
// Defined where the core and the wrapper are complete types, which deleting them through
// unique_ptr requires.
DynamicMaterial::~DynamicMaterial() = default;

// The offset is kept apart from the base value and replaces the earlier offset instead of adding
// to it. Like the four setters below, this reaches the core at the next PassLook.
void DynamicMaterial::SetSaturation(float value, bool offset) {
    (offset ? m_OffsetSaturation : Saturation) = value;
}

void DynamicMaterial::SetHue(float value, bool offset) {
    (offset ? m_OffsetHue : Hue) = value;
}

void DynamicMaterial::SetBrightnessAddictive(float value, bool offset) {
    (offset ? m_OffsetBrightnessAddictive : BrightnessAddictive) = value;
}

void DynamicMaterial::SetBrightnessMultiply(float value, bool offset) {
    (offset ? m_OffsetBrightnessMultiply : BrightnessMultiply) = value;
}

void DynamicMaterial::SetContrast(float value, bool offset) {
    (offset ? m_OffsetContrast : Contrast) = value;
}

void DynamicMaterial::SetColor(Engine::Color color) {
    // Kept even while nothing is showing. m_LastColor then stays behind, and SynchroniseColor sees
    // the difference and catches up.
    Color = color;
    if (IsShowing()) {
        m_DynamicShaderCore->SetColor(color);
        m_RendererWrapper->SetColor(color);
        m_LastColor = color;
    }
}

void DynamicMaterial::SetShiny(bool shiny) {
    if (m_DynamicShaderCore) {
        m_DynamicShaderCore->SetShiny(shiny);
    }
}

// Choosing a mode also chooses its family. The mode of the other family is kept but not used until
// FastBlendModes changes back.
void DynamicMaterial::SetBlendMode(BlendModeFast::BlendMode mode) {
    BlendMode = mode;
    FastBlendModes = true;
}

void DynamicMaterial::SetBlendMode(BlendModeFast::LayerBlendMode mode) {
    LayerBlendMode = mode;
    FastBlendModes = false;
}

void DynamicMaterial::SetAllValues() {
    if (IsShowing()) {
        PassLook();
        SetColor(Color);
    }
}

Tween DynamicMaterial::DoColor(Engine::Color color, float duration, float delay) {
    // Two colour tweens at once would both write Color, so the running one gives way.
    if (m_ColorTween.IsActive()) {
        Tweens::Kill(this);
    }
    m_ColorTween = Tweens::Property(Ref(this), &DynamicMaterial::GetColor, &DynamicMaterial::SetColor, color, duration);
    return m_ColorTween.SetDelay(delay);
}

Tween DynamicMaterial::DoAlpha(float alpha, float duration, float delay) {
    // Red, green and blue are taken as they stand now. In the middle of a DoColor, that tween is
    // killed and the colour stays at the shade it had reached.
    return DoColor(Color.WithAlpha(alpha), duration, delay);
}

// Holds the base values without the offsets, and only the blend mode of the family in use. The
// first character of the hex colour is left off, and the order must match ReadColorCode.
std::string DynamicMaterial::GetColorCode() const {
    return Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}", OnOrOff(FastBlendModes),
                  FastBlendModes ? EnumName(BlendMode) : EnumName(LayerBlendMode), Saturation, Color.ToHex().substr(1),
                  Hue, BrightnessAddictive, BrightnessMultiply, Contrast, OnOrOff(MaskEnabled));
}

void DynamicMaterial::SetColorCode(std::string code) {
    if (const std::vector<std::string> fields = Split(code, '|'); fields.size() != FieldCount) {
        Console::Warning("DYNAMIC MATERIAL INVALID COLOR CODE" + m_ColorCode);
        // Nothing has been read yet, so the present settings stand and the code is rebuilt from
        // them.
        code = GetColorCode();
    } else {
        try {
            ReadColorCode(fields);
        } catch (const FormatError& error) {
            Console::Warning(Format("DYNAMIC MATERIAL INVALID COLOR CODE: {0} {1}", m_ColorCode, error.what()));
            // ReadColorCode assigns as it goes. If Hue cannot be read, the new blend mode,
            // saturation and colour are already in place while hue and the rest are old, so the
            // code is rebuilt from that mixture to agree with the fields.
            code = GetColorCode();
        }
    }
    // Both are set together, so that ColorCodeValidate does not take this for an edit of the text.
    m_ColorCode = m_LastColorCode = code;
    SetAllValues();
}

void DynamicMaterial::ReadColorCode(const std::vector<std::string>& fields) {
    // Anything but exactly "On" reads as off, and MaskEnabled is read the same way. This comes
    // first because it decides which family the mode name belongs to.
    FastBlendModes = fields[0] == "On";
    if (FastBlendModes) {
        BlendMode = ReadMode<BlendModeFast::BlendMode>(fields[1]);
    } else {
        LayerBlendMode = ReadMode<BlendModeFast::LayerBlendMode>(fields[1]);
    }
    Saturation = ReadNumber(fields[2]);
    // A colour that cannot be read keeps the present one and does not stop the reading.
    Color = ReadColor(fields[3]).value_or(Color);
    Hue = ReadNumber(fields[4]);
    BrightnessAddictive = ReadNumber(fields[5]);
    BrightnessMultiply = ReadNumber(fields[6]);
    Contrast = ReadNumber(fields[7]);
    MaskEnabled = fields[8] == "On";
}

void DynamicMaterial::ColorCodeValidate() {
    if (!IsShowing()) {
        return;
    }
    // Changed fields are looked at first, so they win over a text edited at the same time. A valid
    // code written differently from GetColorCode's form is also brought into that form here.
    if (const std::string code = GetColorCode(); code != m_LastColorCode) {
        SetColorCode(code);
    } else if (m_ColorCode != m_LastColorCode) {
        SetColorCode(m_ColorCode);
    }
}

IRendererWrapper& DynamicMaterial::GetRendererWrapper() {
    if (!m_RendererWrapper) {
        // OnUpdate makes the wrapper even when the component is disabled, so the reference below
        // is not empty.
        OnUpdate();
    }
    return *m_RendererWrapper;
}

Ref<Material> DynamicMaterial::GetMaterial() {
    if (!m_DynamicShaderCore) {
        OnUpdate();
    }
    return m_DynamicShaderCore->GetMaterial();
}

std::unique_ptr<IRendererWrapper> DynamicMaterial::CreateRendererWrapper() const {
    return std::make_unique<RendererWrapper>();
}

void DynamicMaterial::WhenCreated() {
    // Where the two differ, the code takes precedence over the single values stored beside it.
    if (m_ColorCode != m_LastColorCode) {
        SetColorCode(m_ColorCode);
    }
}

void DynamicMaterial::WhenEnabled() {
    UpdateInEditorCore::WhenEnabled();
    OnUpdate();
}

void DynamicMaterial::WhenDisabled() {
    UpdateInEditorCore::WhenDisabled();
    if (m_RendererWrapper) {
        m_RendererWrapper->SetMaterialDefault();
        // A group has given its graphics their own colours back, which is no change to follow.
        if (m_LastColor != m_RendererWrapper->GetColor()) {
            // An empty value differs from every colour, so the next SynchroniseColor sends out
            // Color instead of adopting what the renderer shows.
            m_LastColor.reset();
        }
    }
}

void DynamicMaterial::OnUpdate() {
    // Comes before the enabled test, because GetRendererWrapper and GetMaterial rely on it for
    // disabled components too. Testing the wrapper is enough, as the core is made along with it.
    if (!m_RendererWrapper) {
        m_DynamicShaderCore = std::make_unique<DynamicShaderCore>();
        m_RendererWrapper = CreateRendererWrapper();
        m_RendererWrapper->SetGameObject(GetSceneObject());
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    SynchroniseColor();
    PassLook();
    // Redraw stands on the left so that it runs every time. The comparison catches a renderer
    // whose material was replaced from elsewhere.
    if (m_DynamicShaderCore->Redraw() || m_RendererWrapper->GetMaterial() != m_DynamicShaderCore->GetMaterial()) {
        m_RendererWrapper->SetMaterial(m_DynamicShaderCore->GetMaterial());
    }
}

void DynamicMaterial::PassLook() {
    DynamicShaderCore& core = *m_DynamicShaderCore;
    if (FastBlendModes) {
        core.SetBlendMode(BlendMode);
    } else {
        core.SetBlendMode(LayerBlendMode);
    }
    // Saturation 1 with an offset of -0.25 gives the core 0.75. The base stays 1, so an offset of
    // 0 brings the old look back.
    core.SetSaturation(Saturation + m_OffsetSaturation);
    core.SetHue(Hue + m_OffsetHue);
    core.SetBrightnessAdd(BrightnessAddictive + m_OffsetBrightnessAddictive);
    core.SetBrightnessMultiply(BrightnessMultiply + m_OffsetBrightnessMultiply);
    core.SetContrast(Contrast + m_OffsetContrast);
    core.SetMask(MaskEnabled);
}

// Works in both directions, and Color wins. If Color went from white to red, red is sent out even
// though the renderer shows blue. If Color is still the red sent last and the renderer shows blue,
// Color becomes blue, provided the wrapper supports its renderer.
void DynamicMaterial::SynchroniseColor() {
    if (m_LastColor != Color) {
        SetColor(Color);
    } else if (const Engine::Color shown = m_RendererWrapper->GetColor();
               shown != Color && m_RendererWrapper->IsRendererSupport()) {
        SetColor(shown);
    }
}

void DynamicMaterialGroup::Describe(Class<DynamicMaterialGroup>& type) {
    type.Field("IgnoreGameObjects", &DynamicMaterialGroup::IgnoreGameObjects);
}
ENGINE_CLASS(DynamicMaterialGroup, DynamicMaterial);

// Called from OnUpdate and not from the base constructor, where a virtual call would not reach
// this override.
std::unique_ptr<IRendererWrapper> DynamicMaterialGroup::CreateRendererWrapper() const {
    return std::make_unique<RendererWrapperGroup>();
}

} // namespace Zelkra
