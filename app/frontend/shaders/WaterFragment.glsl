// The sea: shallow near the island, deep farther out, with moving ripples.
in vec3 vWorld;
in vec2 vPhase;
uniform vec3 uEye;
uniform vec3 uShallow;
uniform vec3 uDeep;
out vec4 oColor;
void main() {
  float d = length(vWorld.xz);
  vec3 c = mix(uShallow, uDeep, smoothstep(12.0, 60.0, d));
  // Soft moving ripples: two crossing waves brighten their crests. Each wave is
  // a pair of parabolas in place of a sine, which the software renderer pays
  // dearly for per pixel (the two signs cancel in the product).
  vec2 u = fract(vPhase) - 0.5;
  vec2 s = u * (1.0 - 2.0 * abs(u));
  float w = 64.0 * s.x * s.y;
  c += vec3(0.06) * smoothstep(0.55, 0.95, w);
  oColor = vec4(Fog(c, length(uEye - vWorld)), 1.0);
}
