// The picture's alpha in the colour "_TintColor", which the helicopter pulses.
uniform vec4 _TintColor;
vec4 shade() { return pick(_MainTex, uv) * _TintColor; }
