uniform vec4 _TexcoordAtlas = vec4(0.0, 0.0, 1.0, 1.0);

// From (0, 0) at the lower left of the sprite to (1, 1), wherever it lies in its atlas.
vec2 SpritePlace() { return (vUv - _TexcoordAtlas.xy) / _TexcoordAtlas.zw; }
