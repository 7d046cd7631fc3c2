// The sea: a sheet 2 km each way around the eye, at uLevel.
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uLevel;
out vec3 vWorld;
void main() {
  vWorld = vec3(uEye.x + aCorner.x * 2000.0, uLevel, uEye.z + aCorner.y * 2000.0);
  gl_Position = uViewProj * vec4(vWorld, 1.0);
}
