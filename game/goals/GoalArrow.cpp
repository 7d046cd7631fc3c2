#include "game/goals/GoalArrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/goals/NextGoal.h"

namespace {

// Where a marker of half size `half` wanted at `at` stands clear of every
// rectangle in `keepOut`: `at` itself when it is clear, else the nearest point
// straight across one rectangle's side that is inside `frame` (centres) and
// clear of them all (the menu's lower edge, not the top bar's, when the two
// are stacked). With none, it stays.
engine::Vec2 ClearOf(engine::Vec2 at, engine::Vec2 half, const std::vector<engine::Rect>& keepOut,
                     engine::Rect frame) {
  constexpr float kGap = 2.0f;  // pixels, so touching is not covering after rounding
  std::vector<engine::Rect> grown;
  for (const engine::Rect& r : keepOut) {
    grown.push_back({r.x - half.x - kGap, r.y - half.y - kGap, r.width + 2 * (half.x + kGap),
                     r.height + 2 * (half.y + kGap)});
  }
  const auto clear = [&](engine::Vec2 p) {
    return std::none_of(grown.begin(), grown.end(), [&](const engine::Rect& g) {
      return p.x > g.x && p.x < g.x + g.width && p.y > g.y && p.y < g.y + g.height;
    });
  };
  if (clear(at)) return at;
  float best = -1.0f;
  engine::Vec2 to = at;
  for (const engine::Rect& g : grown) {
    const engine::Vec2 lo = g.min(), hi = g.max();
    for (const engine::Vec2 side : {engine::Vec2{lo.x, at.y}, engine::Vec2{hi.x, at.y},
                                    engine::Vec2{at.x, lo.y}, engine::Vec2{at.x, hi.y}}) {
      const float d = glm::length(side - at);
      if (frame.Contains(side) && clear(side) && (best < 0.0f || d < best)) {
        best = d;
        to = side;
      }
    }
  }
  return to;
}

}  // namespace

void GoalArrow::OnEnable() {
  scene().live<GoalArrow>().Add(this);
}

void GoalArrow::OnDisable() {
  scene().live<GoalArrow>().Remove(this);
}

void GoalArrow::LateUpdate() {
  engine::Transform* from = player.get();
  const auto goal = from ? board_.Next(scene()) : std::nullopt;
  engine::Vec3 toward{0.0f};
  if (goal) {
    toward = goal->state.position - from->position();
    toward.y = 0.0f;
  }
  // Standing on the goal, the arrow has nowhere to point.
  const bool show = goal && glm::length(toward) > goal->state.reach;
  if (engine::GameObject* a = arrow.get()) {
    if (a->activeSelf() != show) a->SetActive(show);
    if (show) {
      const engine::Vec3 d = glm::normalize(toward);
      a->transform().SetPosition(from->position() + d * distance +
                                 engine::Vec3{0.0f, height, 0.0f});
      a->transform().SetRotation(engine::LookRotation(d));
    }
  }
  engine::RectTransform* m = marker.get();
  if (!m) return;
  bool offScreen = false;
  engine::Vec2 at{0.0f};
  engine::Vec2 fromCentre{0.0f};
  engine::Camera* camera = engine::Camera::main();
  const engine::Vec2 scale = m->screenScale();
  if (show && camera) {
    const engine::Vec3 p = camera->WorldToScreenPoint(goal->state.position);
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    engine::Vec2 s{p.x, p.y};
    if (p.z < 0.0f) s = engine::Vec2{w, h} - s;  // behind the camera: mirrored
    offScreen = p.z < 0.0f || s.x < 0.0f || s.y < 0.0f || s.x > w || s.y > h;
    const engine::Vec2 margin = edgeMargin * scale;
    const engine::Rect frame{margin.x, margin.y, std::max(0.0f, w - 2 * margin.x),
                             std::max(0.0f, h - 2 * margin.y)};
    at = {std::clamp(s.x, frame.x, frame.x + frame.width),
          std::clamp(s.y, frame.y, frame.y + frame.height)};
    std::vector<engine::Rect> keepOut;
    for (const auto& control : keepClearOf) {
      if (const engine::RectTransform* c = control.get(); c && c->gameObject().activeInHierarchy())
        keepOut.push_back(c->ScreenRect());
    }
    at = ClearOf(at, m->rect().size() * scale * 0.5f, keepOut, frame);
    fromCentre = s - engine::Vec2{w, h} * 0.5f;
  }
  engine::GameObject& object = m->gameObject();
  if (object.activeSelf() != offScreen) object.SetActive(offScreen);
  if (!offScreen || !(scale.x > 0.0f) || !(scale.y > 0.0f)) return;
  m->anchoredPosition = at / scale;
  engine::Image* glyph = markerArrow.get();
  const auto n = static_cast<int>(markerDirections.size());
  if (glyph && n > 0 && glm::length(fromCentre) > 0.0f) {
    // The nearest of the n directions, counted counter-clockwise from the right (y is up).
    const float turns = std::atan2(fromCentre.y, fromCentre.x) / glm::two_pi<float>();
    const int step = static_cast<int>(std::lround(turns * static_cast<float>(n)));
    glyph->sprite = markerDirections[static_cast<size_t>(((step % n) + n) % n)];
  }
}
