// A carousel item's picture, faded in by "_Alpha" once it is shown.
uniform float _Alpha;

vec4 shade() { return pick(_MainTex, uv) * tint * _Alpha; }
