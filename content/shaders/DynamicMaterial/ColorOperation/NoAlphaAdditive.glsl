#include "DynamicMaterial/Common/Recolor.glsl"
#include "DynamicMaterial/Common/ChosenBlend.glsl"

vec4 Shade() { return Blended(Recolored()); }
