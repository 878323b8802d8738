#include "DynamicMaterial/Common/OverlayBlend.glsl"

vec4 Shade() { return Blended(Graphic()); }
