// The layer blend modes; a keyword chooses one. `back` is what has been drawn so far, and `top` the graphic.
#include "DynamicMaterial/Common/Recolor.glsl"

vec3 Screen(vec3 back, vec3 top) { return back + top - back * top; }
vec3 Burn(vec3 back, vec3 top) { return 1.0 - min((1.0 - back) / max(top, 0.0001), 1.0); }
vec3 Dodge(vec3 back, vec3 top) { return min(back / max(1.0 - top, 0.0001), 1.0); }
// In each channel, `dark` where `by` is below a half.
vec3 Split(vec3 by, vec3 dark, vec3 light) { return mix(dark, light, step(0.5, by)); }
vec3 HardLight(vec3 back, vec3 top) { return Split(top, 2.0 * back * top, Screen(back, 2.0 * top - 1.0)); }

float Lowest(vec3 color) { return min(color.r, min(color.g, color.b)); }
float Highest(vec3 color) { return max(color.r, max(color.g, color.b)); }
float Chroma(vec3 color) { return Highest(color) - Lowest(color); }
vec3 WithChroma(vec3 color, float chroma) { return (color - Lowest(color)) * chroma / max(Chroma(color), 0.0001); }

// What would leave the range is pulled towards grey, which keeps the luminance.
vec3 WithLuminance(vec3 color, float luminance) {
    vec3 offset = color - Luminance(color);
    float room = min(luminance / max(-Lowest(offset), 0.0001), (1.0 - luminance) / max(Highest(offset), 0.0001));
    return luminance + offset * min(room, 1.0);
}

vec3 Blend(vec3 back, vec3 top) {
#if defined(BLENDMODES_MODE_DARKEN)
    return min(back, top);
#elif defined(BLENDMODES_MODE_MULTIPLY)
    return back * top;
#elif defined(BLENDMODES_MODE_COLORBURN)
    return Burn(back, top);
#elif defined(BLENDMODES_MODE_LINEARBURN)
    return back + top - 1.0;
#elif defined(BLENDMODES_MODE_DARKERCOLOR)
    return Luminance(top) < Luminance(back) ? top : back;
#elif defined(BLENDMODES_MODE_LIGHTEN)
    return max(back, top);
#elif defined(BLENDMODES_MODE_SCREEN)
    return Screen(back, top);
#elif defined(BLENDMODES_MODE_COLORDODGE)
    return Dodge(back, top);
#elif defined(BLENDMODES_MODE_LINEARDODGE)
    return back + top;
#elif defined(BLENDMODES_MODE_LIGHTERCOLOR)
    return Luminance(top) > Luminance(back) ? top : back;
#elif defined(BLENDMODES_MODE_OVERLAY)
    return HardLight(top, back);
#elif defined(BLENDMODES_MODE_SOFTLIGHT)
    return back + (2.0 * top - 1.0) * Split(top, back - back * back, sqrt(back) - back);
#elif defined(BLENDMODES_MODE_HARDLIGHT)
    return HardLight(back, top);
#elif defined(BLENDMODES_MODE_VIVIDLIGHT)
    return Split(top, Burn(back, 2.0 * top), Dodge(back, 2.0 * top - 1.0));
#elif defined(BLENDMODES_MODE_LINEARLIGHT)
    return back + 2.0 * top - 1.0;
#elif defined(BLENDMODES_MODE_PINLIGHT)
    return Split(top, min(back, 2.0 * top), max(back, 2.0 * top - 1.0));
#elif defined(BLENDMODES_MODE_HARDMIX)
    return step(1.0, back + top);
#elif defined(BLENDMODES_MODE_DIFFERENCE)
    return abs(back - top);
#elif defined(BLENDMODES_MODE_EXCLUSION)
    return back + top - 2.0 * back * top;
#elif defined(BLENDMODES_MODE_SUBTRACT)
    return back - top;
#elif defined(BLENDMODES_MODE_DIVIDE)
    return back / max(top, 0.0001);
#elif defined(BLENDMODES_MODE_HUE)
    return WithLuminance(WithChroma(top, Chroma(back)), Luminance(back));
#elif defined(BLENDMODES_MODE_SATURATION)
    return WithLuminance(WithChroma(back, Chroma(top)), Luminance(back));
#elif defined(BLENDMODES_MODE_COLOR)
    return WithLuminance(top, Luminance(back));
#elif defined(BLENDMODES_MODE_LUMINOSITY)
    return WithLuminance(back, Luminance(top));
#else
    return top;
#endif
}

vec4 Shade() {
    vec4 top = Recolored();
    return vec4(Blend(Backdrop().rgb, top.rgb), top.a);
}
