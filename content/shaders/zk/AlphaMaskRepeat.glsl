#include "DynamicMaterial/Common/ChosenBlend.glsl"
#include "DynamicMaterial/Common/SpritePlace.glsl"
uniform sampler2D _MainTex2;
uniform float _OffestX = 0.0;
uniform float _OffestY = 0.0;

vec4 Shade() {
    vec4 mask = texture(_MainTex2, SpritePlace() + fract(vec2(_OffestX, _OffestY)));
    return Graphic() * vec4(1.0, 1.0, 1.0, mask.r * mask.a);
}
