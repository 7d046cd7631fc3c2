/*
 * Measures the ground distance between purchase zones once, at Start, and logs the pairs that are
 * too close. Each item with a trigger box becomes a Zone holding its path and world bounds, and
 * Gap then compares the zones two by two. It only reports: no zone is moved or changed.
 */
#include "game/resources/ZoneSpacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWriteContext.h"
#include "game/resources/PurchasableItem.h"

namespace {
struct Zone {
  std::string path;
  engine::Vec3 min, max;  // world box, axis-aligned
};

// The gap on the ground between two boxes; 0 when they touch or overlap.
float Gap(const Zone& a, const Zone& b) {
  // On each axis at most one difference is positive, the one facing the other box. With a ending
  // at x 2.0 and b starting at 2.5, dx is 0.5; height plays no part.
  const float dx = std::max({0.0f, b.min.x - a.max.x, a.min.x - b.max.x});
  const float dz = std::max({0.0f, b.min.z - a.max.z, a.min.z - b.max.z});
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void ZoneSpacing::Start() {
  std::vector<Zone> zones;
  for (PurchasableItem* item : scene().FindObjectsOfType<PurchasableItem>()) {
    const auto* box = item->GetComponent<engine::BoxCollider>();
    // Items without a trigger box are left out of the check.
    if (!box || !box->isTrigger) continue;
    const engine::Transform& t = item->transform();
    const engine::Vec3 c = t.TransformPoint(box->center);
    const engine::Vec3 half = box->size * t.lossyScale() * 0.5f;
    zones.push_back({engine::SceneWriteContext::PathOf(item->gameObject()), c - half, c + half});
  }
  for (size_t i = 0; i < zones.size(); ++i) {
    // Starting after i compares each pair once and no zone with itself.
    for (size_t j = i + 1; j < zones.size(); ++j) {
      const float gap = Gap(zones[i], zones[j]);
      if (gap >= playerWidth) continue;
      char metres[32];
      std::snprintf(metres, sizeof metres, "%.2f", gap);
      engine::Debug::Log("warning: purchase zones \"" + zones[i].path + "\" and \"" +
                         zones[j].path + "\" are " + metres +
                         " m apart, less than the player's width");
    }
  }
}
