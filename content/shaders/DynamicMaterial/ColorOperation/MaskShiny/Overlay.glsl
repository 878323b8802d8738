#include "DynamicMaterial/Common/Shine.glsl"
#include "DynamicMaterial/Common/OverlayBlend.glsl"

vec4 Shade() { return Blended(Shining()); }
