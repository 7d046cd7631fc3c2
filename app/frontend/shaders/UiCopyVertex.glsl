// The UI's ready-made picture put back on the screen: rectangles in pixels,
// each showing the same pixels of the picture.
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aPosition / uScreen;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
