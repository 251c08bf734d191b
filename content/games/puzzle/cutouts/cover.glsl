// The covers: the piece's part of the picture, pale, so that a child sees what goes there. The picture's cuts are a
// little see-through, and show here as grey lines, as does its edge.
vec4 shade() {
    vec4 color = pick(_MainTex, uv);
    float cut = step(0.8, color.a) * (1.0 - smoothstep(0.94, 0.985, color.a));
    vec3 pale = mix(mix(color.rgb, vec3(color.a), 0.75), vec3(0.55 * color.a), cut);
    return vec4(pale, color.a) * tint;
}
