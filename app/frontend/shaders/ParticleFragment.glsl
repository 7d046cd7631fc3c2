// Particles: soft-edged round sprites.
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 oColor;
void main() {
  float a = vColor.a * (1.0 - smoothstep(0.38, 0.5, length(vCorner)));
  if (a <= 0.01) discard;
  oColor = vec4(Fog(vColor.rgb, length(uEye - vWorld)), a);
}
