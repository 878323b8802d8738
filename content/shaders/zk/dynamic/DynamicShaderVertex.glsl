#include "zk/dynamic/Recolor.glsl"
#include "DynamicMaterial/Common/LightBand.glsl"
uniform float _Distortion = 0.0;
uniform float _Clip = 1.0;

// The distortions at which the band of light is before the graphic, and behind it.
const vec2 Sweep = vec2(1.55, -1.5);

vec4 Shade() {
    vec4 color = Recolored();
#ifdef SHINY
    color = Lit(color, (_Distortion - Sweep.x) / (Sweep.y - Sweep.x));
#endif
#ifdef CLIP
    if (SpritePlace().x > _Clip) {
        discard;
    }
#endif
    return Blended(clamp(color, 0.0, 1.0));
}
