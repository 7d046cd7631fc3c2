// The UI's picture (its colours already multiplied by alpha) over the world's
// smoothed pixel, in one pass: what blending the one over the other gives,
// without reading the screen back.
in vec2 vUv;
in vec2 vPicture;
uniform sampler2D uWorld;
uniform sampler2D uPicture;
out vec4 oColor;
void main() {
  vec4 ui = texture(uPicture, vPicture);
  oColor = vec4(ui.rgb + texture(uWorld, vUv).rgb * (1.0 - ui.a), 1.0);
}
