// The shape of the graphic, in its tint alone.
vec4 Shade() { return vec4(vColor.rgb, Graphic().a); }
