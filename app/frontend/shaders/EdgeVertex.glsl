// One triangle over the whole screen for the edge smoothing pass, its texture
// corner shifted by half a texel so that the pixel shader is a bare lookup.
uniform vec2 uTexel;
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5 + 0.5 * uTexel;
  gl_Position = vec4(p, 0.0, 1.0);
}
