// The blurred picture behind a popup: dimmed, and drawn toward the colour of the page.
uniform vec4 _Veil = vec4(0.075, 0.055, 0.16, 0.62);
// 1 where the screen beneath is switched off: the picture then stays opaque, and only its veil fades.
uniform float _Covers = 0.0;

vec4 Shade() {
    vec4 picture = Graphic();
    float veil = _Veil.a * mix(1.0, picture.a, _Covers);
    return vec4(mix(picture.rgb, _Veil.rgb, veil), max(picture.a, _Covers));
}
