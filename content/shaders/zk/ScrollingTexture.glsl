// Moves a picture that has a texture to itself. What leaves at one edge comes back at the other.
uniform vec2 _MainTex_Offset = vec2(0.0, 0.0);

vec4 Shade() { return Sample(fract(vUv + _MainTex_Offset)) * vColor; }
