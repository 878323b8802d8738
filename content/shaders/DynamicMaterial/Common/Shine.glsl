// A band of light. The texture tells when it reaches each point: the dark ones first.
#include "DynamicMaterial/Common/Recolor.glsl"
uniform sampler2D _MainTex2;
uniform vec4 _TexcoordAtlas = vec4(0.0, 0.0, 1.0, 1.0);
uniform vec4 _ColorShiny = vec4(1.0);
uniform float _Distortion = 1.18;
uniform float _LightSize = 0.25;
uniform float _LightBump = 0.18;
uniform float _Intensity = 1.0;
uniform float _OnlyLight = 0.0;

// The distortion at which the band is still before the graphic. At 0 it has left it.
const float StartDistortion = 1.18;

vec4 Shining() {
    vec4 color = Recolored();
#ifdef SHINY
    // The texture repeats, so its very edges blend with the opposite ones.
    vec2 place = clamp((vUv - _TexcoordAtlas.xy) / _TexcoordAtlas.zw, 0.01, 0.99);
    float moment = texture(_MainTex2, place).r + (Luminance(color.rgb) - 0.5) * _LightBump;
    float reach = (_LightSize + abs(_LightBump)) / 2.0;
    float now = mix(1.0 + reach, -reach, _Distortion / StartDistortion);
    float light = (1.0 - smoothstep(0.0, max(_LightSize / 2.0, 0.001), abs(moment - now))) * _Intensity * _ColorShiny.a;
    color = mix(vec4(color.rgb + _ColorShiny.rgb * light, color.a), vec4(_ColorShiny.rgb, color.a * light), _OnlyLight);
#endif
    return clamp(color, 0.0, 1.0);
}
