#include "DynamicMaterial/Common/Shine.glsl"
#include "DynamicMaterial/Common/ChosenBlend.glsl"

vec4 Shade() { return Blended(Shining()); }
