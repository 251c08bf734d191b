// The covers: the piece's part of the picture, pale, so that a child sees what goes there. The cuts stay darker.
vec4 shade() {
    vec4 color = pick(_MainTex, uv);
    return vec4(mix(color.rgb, vec3(color.a), 0.75), color.a) * tint;
}
