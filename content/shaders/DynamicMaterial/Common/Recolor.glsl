// The colour operations. The tint is already in Graphic(), and every material keeps to the masks above it, so the
// keywords TINT and MASK change nothing.
#include "DynamicMaterial/Common/Operations.glsl"
uniform float _Saturation = 0.0;
uniform float _Contrast = 1.0;
uniform float _Hue = 0.0;
uniform float _BrightnessAdditive = 0.0;
uniform float _BrightnessMultiply = 1.0;

vec4 Recolored() {
    vec4 color = Graphic();
#if defined(HUE) || defined(ADVANCED)
    color.rgb = HueTurned(color.rgb, _Hue);
#endif
#if defined(SATURATION) || defined(ADVANCED)
    color.rgb = Greyed(color.rgb, _Saturation);
#endif
#if defined(CONTRAST) || defined(ADVANCED)
    color.rgb = Contrasted(color.rgb, _Contrast);
#endif
#if defined(BRIGHTNESS_MULTIPLY) || defined(BASIC)
    color.rgb *= _BrightnessMultiply;
#endif
#if defined(BRIGHTNESS_ADDITIVE) || defined(BASIC)
    color.rgb += _BrightnessAdditive;
#endif
    return clamp(color, 0.0, 1.0);
}
