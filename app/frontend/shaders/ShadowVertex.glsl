// Shadows on the ground: each solid shape flattened along the sun's rays onto
// the top of the ground under it (aNormal0.w, worked out per shape), so the
// ground needs no shadow lookup per pixel and nothing is drawn from the sun.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 7) in vec4 aNormal0;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uEye;
out float vDistance;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  float ground = aNormal0.w;
  vec3 p = world.xyz - uLightDir * ((max(world.y, ground) - ground) / uLightDir.y);
  p.y = ground;
  vDistance = length(p - uEye);
  gl_Position = uViewProj * vec4(p, 1.0);
}
