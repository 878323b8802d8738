vec4 Shade() { return Graphic(); }
