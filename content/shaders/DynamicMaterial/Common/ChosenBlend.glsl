// Blends by the material's two factors.
#pragma blend MySrcMode MyDstMode
uniform float MySrcMode = 5.0;
uniform float MyDstMode = 10.0;

// The factor 3 multiplies a colour by itself.
vec4 Blended(vec4 color) { return MySrcMode == 3.0 ? vec4(sqrt(color.rgb), 1.0) : color; }
