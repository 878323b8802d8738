#include "DynamicMaterial/Common/Recolor.glsl"
#include "DynamicMaterial/Common/LightBand.glsl"
uniform float _Distortion = 1.18;

// The distortion at which the band is still before the graphic. At 0 it has left it.
const float StartDistortion = 1.18;

vec4 Shining() {
    vec4 color = Recolored();
#ifdef SHINY
    color = Lit(color, 1.0 - _Distortion / StartDistortion);
#endif
    return clamp(color, 0.0, 1.0);
}
