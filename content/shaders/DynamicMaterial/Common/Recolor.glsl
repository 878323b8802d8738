// The colour operations. The tint is already in Graphic(), and every material keeps to the masks above it, so the
// keywords TINT and MASK change nothing.
uniform float _Saturation = 0.0;
uniform float _Contrast = 1.0;
uniform float _Hue = 0.0;
uniform float _BrightnessAdditive = 0.0;
uniform float _BrightnessMultiply = 1.0;

float Luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

vec4 Recolored() {
    vec4 color = Graphic();
#if defined(HUE) || defined(ADVANCED)
    // A turn about the line of the greys.
    const vec3 axis = vec3(0.57735027);
    color.rgb = mix(axis * dot(axis, color.rgb), color.rgb, cos(_Hue)) + cross(axis, color.rgb) * sin(_Hue);
#endif
#if defined(SATURATION) || defined(ADVANCED)
    color.rgb = mix(color.rgb, vec3(Luminance(color.rgb)), _Saturation);
#endif
#if defined(CONTRAST) || defined(ADVANCED)
    color.rgb = (color.rgb - 0.5) * _Contrast + 0.5;
#endif
#if defined(BRIGHTNESS_MULTIPLY) || defined(BASIC)
    color.rgb *= _BrightnessMultiply;
#endif
#if defined(BRIGHTNESS_ADDITIVE) || defined(BASIC)
    color.rgb += _BrightnessAdditive;
#endif
    return clamp(color, 0.0, 1.0);
}
