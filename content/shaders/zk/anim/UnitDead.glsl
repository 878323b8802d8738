// Burns holes into the picture as _Progress falls from 1 to 0, with embers around them.
#pragma blend SourceAlpha MyDstMode

uniform float _Progress = 1.0;
uniform float _Edge = 0.2;
uniform float _EdgeAround = 0.2;
uniform float _EdgeAroundPower = 1.0;
uniform float _EdgeAroundHDR = 1.5;
uniform float _EdgeDistortion = 0.2;
uniform sampler2D _DissolveTex;
uniform vec4 _DissolveTex_Rect;
uniform sampler2D _EdgeAroundRamp;
uniform vec4 _EdgeAroundRamp_Rect;

// Reads a sprite of an atlas, clear of its rim.
vec4 Read(sampler2D atlas, vec4 area, vec2 share) {
    return textureLod(atlas, area.xy + area.zw * mix(vec2(0.02), vec2(0.98), share), 0.0);
}

vec4 Shade() {
    vec2 point = ScreenPoint() / 200.0;
    point.x += sin(point.y * 14.0 - _Progress * 9.0) * _EdgeDistortion * 0.1;
    float noise = Read(_DissolveTex, _DissolveTex_Rect, abs(fract(point * 0.5) * 2.0 - 1.0)).r;

    // How far this spot is from burning through. At the start, not even the embers have reached it.
    float left = noise - mix(1.0, -_EdgeAround, _Progress);
    float coolness = pow(clamp(left / max(_EdgeAround, 0.001), 0.0, 1.0), _EdgeAroundPower);
    vec3 ember = Read(_EdgeAroundRamp, _EdgeAroundRamp_Rect, vec2(coolness, 0.5)).rgb * _EdgeAroundHDR;

    vec4 color = Graphic();
    color.rgb = mix(ember, color.rgb, smoothstep(0.6, 1.0, coolness));
    color.a *= smoothstep(0.0, max(_Edge * 0.1, 0.001), left);
    return color;
}
