#include "DynamicMaterial/Common/MultiplyBlend.glsl"

vec4 Shade() { return Blended(Graphic()); }
