// Fades a colour into the sky's between uFog.x and uFog.y metres from the eye.
// SceneRenderer puts it in front of the fragment shaders that call Fog().
uniform vec3 uFogColor;
uniform vec2 uFog;
vec3 Fog(vec3 c, float distance) {
  float f = clamp((distance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  return mix(c, uFogColor, f);
}
