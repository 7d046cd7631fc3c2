// UI quads in screen pixels, with where each corner sits in its shape (vLocalHalf:
// offset from the centre, half size) and the shape's parameters.
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocalHalf;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocalHalf;
out vec4 vParams;
void main() {
  vUv = aPositionUv.zw;
  vColor = aColor;
  vLocalHalf = aLocalHalf;
  vParams = aParams;
  gl_Position = vec4(aPositionUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
