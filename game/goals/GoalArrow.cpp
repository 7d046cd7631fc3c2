#include "game/goals/GoalArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/goals/NextGoal.h"

void GoalArrow::LateUpdate() {
  engine::Transform* from = player.get();
  const auto goal = from ? FindNextGoal(scene(), sources_) : std::nullopt;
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
    at = {std::clamp(s.x, margin.x, std::max(margin.x, w - margin.x)),
          std::clamp(s.y, margin.y, std::max(margin.y, h - margin.y))};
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
