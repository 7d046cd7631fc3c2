// The solid shapes' pixels. FOG is defined for the shapes that reach into the fog.
flat in vec4 vShade;
flat in vec3 vSun;
in vec3 vShadow;
in vec3 vRay;
uniform highp sampler2DShadow uShadowMap;
out vec4 oColor;
void main() {
  // One tap: the linear compare filter blends the four nearest texels. Outside
  // the map its clear border answers: lit.
  vec3 c = vShade.rgb + vSun * texture(uShadowMap, vShadow);
#ifdef FOG
  c = Fog(c, length(vRay));
#endif
  oColor = vec4(c, vShade.a);
}
