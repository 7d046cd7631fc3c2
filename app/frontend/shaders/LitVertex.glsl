// The solid shapes, instanced. All but the fog is worked out per corner: the
// face's colour lit by the sky and the sun. A pixel then costs at most a distance
// and a mix, which the software renderer can afford at full screen. (The fog's
// distance stays per pixel: across a wide sheet it is far from linear.)
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec3 aNormal;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
flat out vec4 vShade;  // lit, and the colour's alpha
out vec3 vRay;         // from the eye
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The normal of the face this corner closes: the triangle's last corner gives
  // the flat shade of the whole face (the low-poly look), the others only place it.
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  float facing = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  // A warm sun over a cool sky (SceneRenderer's ground shadow keeps the same
  // numbers: change them together).
  vec3 sun = aColor.rgb * uLightColor * vec3(1.0, 0.94, 0.84) * (facing * 0.72);
  vShade = vec4(aColor.rgb * ambient + sun, aColor.a);
  vRay = world.xyz - uEye;
  gl_Position = uViewProj * world;
}
