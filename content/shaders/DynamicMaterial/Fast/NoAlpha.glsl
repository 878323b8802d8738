#pragma blend One Zero

vec4 Shade() { return vec4(Graphic().rgb, 1.0); }
