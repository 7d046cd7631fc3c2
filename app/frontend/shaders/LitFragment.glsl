// The solid shapes' pixels: flat faces, lit per corner. FOG is defined for the
// shapes that reach into the fog. Shadows on the ground are drawn over it.
flat in vec4 vShade;
in vec3 vRay;
out vec4 oColor;
void main() {
#ifdef FOG
  oColor = vec4(Fog(vShade.rgb, length(vRay)), vShade.a);
#else
  oColor = vShade;
#endif
}
