#pragma blend SourceAlpha One

vec4 Shade() { return Graphic(); }
