// Multiplies the ground's colour by what the shadow leaves of it (uShade: the
// sky's light and a quarter of the sun over all of it, the same for every
// colour of an upward face), fading out with the fog.
in float vDistance;
uniform vec3 uShade;
out vec4 oColor;
void main() {
  float f = clamp((vDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  oColor = vec4(mix(uShade, vec3(1.0), f), 1.0);
}
