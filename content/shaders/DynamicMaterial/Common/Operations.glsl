float Luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// A turn about the line of the greys, in radians.
vec3 HueTurned(vec3 color, float angle) {
    const vec3 axis = vec3(0.57735027);
    return mix(axis * dot(axis, color), color, cos(angle)) + cross(axis, color) * sin(angle);
}

vec3 Greyed(vec3 color, float amount) { return mix(color, vec3(Luminance(color)), amount); }

vec3 Contrasted(vec3 color, float factor) { return (color - 0.5) * factor + 0.5; }
