// Lightens or darkens what is behind; middle grey and transparency leave it alone.
#pragma blend DestinationColor SourceColor

vec4 Blended(vec4 color) { return vec4(mix(vec3(0.5), color.rgb, color.a), color.a); }
