// The outline over the cells that a piece would take: a line colour round the edge over a paler grid colour.
uniform vec4 _LineColor;
uniform vec4 _GridColor;

vec4 shade() {
    vec2 edge = min(uv, 1.0 - uv);
    float line = 1.0 - step(0.06, min(edge.x, edge.y));
    return mix(premultiplied(_GridColor), premultiplied(_LineColor), line) * tint;
}
