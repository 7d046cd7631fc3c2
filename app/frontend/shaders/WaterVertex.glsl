// The sea: a sheet around the eye (its corners in world x and z) at uLevel. The ripples' phases
// are linear in the position, so they are worked out per corner and the pixels
// get them interpolated exactly.
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform float uLevel;
uniform float uTime;
out vec3 vWorld;
out vec2 vPhase;  // in turns
void main() {
  vWorld = vec3(aCorner.x, uLevel, aCorner.y);
  vPhase = (vec2(vWorld.x * 0.9 + uTime * 1.3, vWorld.z * 0.7 - uTime * 1.1)) * 0.15915494;
  gl_Position = uViewProj * vec4(vWorld, 1.0);
}
