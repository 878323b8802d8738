// The shape of the picture, filled with the graphic's colour.
vec4 Shade() {
    return vec4(vColor.rgb, Graphic().a);
}
