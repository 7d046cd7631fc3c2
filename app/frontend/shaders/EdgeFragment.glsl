// Softens the world's edges after it is drawn: one linear tap at the corner of
// four texels gives each pixel their mean, so a stair-step edge fades over a
// pixel. On the software renderer every tap costs about as much as drawing the
// island's pixels once (fast approximate anti-aliasing's eight taps added 15 ms
// a frame at 540 x 960, multisampling 24 ms), so this one tap is the budget.
// The world's picture may be smaller than the screen (uTexel is one of its
// texels): the tap scales it up as well.
in vec2 vUv;
uniform sampler2D uWorld;
uniform vec2 uTexel;
out vec4 oColor;
void main() {
  oColor = vec4(texture(uWorld, vUv + 0.5 * uTexel).rgb, 1.0);
}
