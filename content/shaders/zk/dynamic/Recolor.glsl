#include "DynamicMaterial/Common/Operations.glsl"
#include "DynamicMaterial/Common/ChosenBlend.glsl"
uniform vec4 _Color = vec4(1.0);
uniform float _Grey = 0.0;
uniform float _Hue = 0.0;
uniform float _Contrast = 1.0;
uniform float _Brightness = 0.0;
uniform float _BrightnessM = 1.0;

// _Color has the graphic's own tint in it already. The vertex only lets a fading group fade it further.
vec4 Recolored() {
    vec4 color = Sample(vUv) * vec4(_Color.rgb, min(_Color.a, vColor.a));
#ifdef HUE
    color.rgb = HueTurned(color.rgb, _Hue);
#endif
    color.rgb = Contrasted(Greyed(color.rgb, _Grey), _Contrast) * _BrightnessM + _Brightness;
    return clamp(color, 0.0, 1.0);
}
