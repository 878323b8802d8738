#include "DynamicMaterial/Common/Recolor.glsl"
#include "DynamicMaterial/Common/MultiplyBlend.glsl"

vec4 Shade() { return Blended(Recolored()); }
