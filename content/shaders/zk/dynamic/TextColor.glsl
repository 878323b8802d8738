#include "DynamicMaterial/Common/Operations.glsl"
uniform vec4 _Color = vec4(1.0);
uniform float _Grey = 0.0;

vec4 Shade() {
    vec4 color = Graphic() * _Color;
    return vec4(Greyed(color.rgb, _Grey), color.a);
}
