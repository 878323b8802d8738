// Darkens what is behind; white and transparency leave it alone.
#pragma blend DestinationColor Zero

vec4 Blended(vec4 color) { return vec4(mix(vec3(1.0), color.rgb, color.a), color.a); }
