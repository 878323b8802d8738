#include "DynamicMaterial/Common/Shine.glsl"
#include "DynamicMaterial/Common/MultiplyBlend.glsl"

vec4 Shade() { return Blended(Shining()); }
