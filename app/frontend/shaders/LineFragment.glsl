// Line renderers' segments, in their corners' colours.
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 oColor;
void main() { oColor = vec4(Fog(vColor.rgb, length(uEye - vWorld)), vColor.a); }
