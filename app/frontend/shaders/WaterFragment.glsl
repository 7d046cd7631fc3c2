// The sea: shallow near the island, deep farther out, with moving ripples.
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform float uTime;
out vec4 oColor;
void main() {
  float d = length(vWorld.xz);
  vec3 c = mix(uShallow, uDeep, smoothstep(12.0, 60.0, d));
  // Soft moving ripples: two crossing waves brighten their crests.
  float w = sin(vWorld.x * 0.9 + uTime * 1.3) * sin(vWorld.z * 0.7 - uTime * 1.1);
  c += vec3(0.06) * smoothstep(0.55, 0.95, w);
  oColor = vec4(Fog(c, length(uEye - vWorld)), 1.0);
}
