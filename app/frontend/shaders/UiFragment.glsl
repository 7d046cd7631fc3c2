// UI pixels. UiRenderer defines MODE (0 a sprite, 1 a glyph, 2 a rounded panel,
// 3 a ring) and, for a radial cut, RADIAL: one program per variant.
in vec2 vUv;
in vec4 vColor;
in vec4 vLocalHalf;
in vec4 vParams;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  vec4 c = vColor;
  vec2 p = vLocalHalf.xy;
  vec2 half_ = vLocalHalf.zw;
#if MODE == 0
  c *= texture(uTexture, vUv);
#elif MODE == 1
  c.a *= texture(uTexture, vUv).r;
#elif MODE == 2
  // A rounded rectangle, anti-aliased over one pixel.
  float r = vParams.x;
  vec2 q = abs(p) - half_ + r;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  c.a *= clamp(0.5 - d, 0.0, 1.0);
#else
  float outer = min(half_.x, half_.y);
  float d = max(length(p) - outer, outer - vParams.x - length(p));
  c.a *= clamp(0.5 - d, 0.0, 1.0);
#endif
#ifdef RADIAL
  // Clockwise from the top.
  float a = atan(p.x, p.y);
  if (a < 0.0) a += 6.2831853;
  if (a > vParams.y * 6.2831853) discard;
#endif
  if (c.a <= 0.002) discard;
  oColor = c;
}
