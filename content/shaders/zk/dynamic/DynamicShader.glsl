#include "zk/dynamic/Recolor.glsl"

vec4 Shade() { return Blended(Recolored()); }
