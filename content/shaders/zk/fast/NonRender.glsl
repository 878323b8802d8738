vec4 Shade() { return vec4(0.0); }
