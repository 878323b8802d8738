#include "DynamicMaterial/Common/Recolor.glsl"
#include "DynamicMaterial/Common/OverlayBlend.glsl"

vec4 Shade() { return Blended(Recolored()); }
