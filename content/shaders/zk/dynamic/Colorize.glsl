#include "DynamicMaterial/Common/ChosenBlend.glsl"

vec4 Shade() { return Blended(Graphic()); }
