// The tint, as opaque as the picture is in one channel.
vec4 shade() { return tint * pick(_MainTex, uv).g; }
