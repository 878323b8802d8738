// The blurred picture behind a popup: dimmed, and drawn toward the colour of the page.
uniform vec4 _Veil = vec4(0.075, 0.055, 0.16, 0.62);

vec4 Shade() {
    vec4 picture = Graphic();
    return vec4(mix(picture.rgb, _Veil.rgb, _Veil.a), picture.a);
}
