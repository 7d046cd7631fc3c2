// The frame put together over screen rectangles in pixels: the world's picture
// looked up at the corner of four of its texels, as the edge smoothing pass
// does (EdgeVertex), and the UI's picture at the pixel itself.
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
uniform vec2 uTexel;  // one texel of the world's picture
out vec2 vUv;         // in the world's picture
out vec2 vPicture;    // in the UI's
void main() {
  vPicture = aPosition / uScreen;
  vUv = vPicture + 0.5 * uTexel;
  gl_Position = vec4(vPicture * 2.0 - 1.0, 0.0, 1.0);
}
