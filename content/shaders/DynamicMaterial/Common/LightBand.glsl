// A band of light. The texture tells when it reaches each point: the dark ones first. Include Operations.glsl before.
#include "DynamicMaterial/Common/SpritePlace.glsl"
uniform sampler2D _MainTex2;
uniform vec4 _ColorShiny = vec4(1.0);
uniform float _LightSize = 0.25;
uniform float _LightBump = 0.18;
uniform float _Intensity = 1.0;
uniform float _OnlyLight = 0.0;

// At a progress of 0 the band is still before the graphic, and at 1 it has left it.
vec4 Lit(vec4 color, float progress) {
    // The texture repeats, so its very edges blend with the opposite ones.
    float moment = texture(_MainTex2, clamp(SpritePlace(), 0.01, 0.99)).r + (Luminance(color.rgb) - 0.5) * _LightBump;
    float reach = (_LightSize + abs(_LightBump)) / 2.0;
    float now = mix(-reach, 1.0 + reach, progress);
    float light = (1.0 - smoothstep(0.0, max(_LightSize / 2.0, 0.001), abs(moment - now))) * _Intensity * _ColorShiny.a;
    return mix(vec4(color.rgb + _ColorShiny.rgb * light, color.a), vec4(_ColorShiny.rgb, color.a * light), _OnlyLight);
}
