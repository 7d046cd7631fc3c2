#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/MissingReference.h"
#include "engine/time/Time.h"

namespace engine {

TweenManager* TweenManager::current_ = nullptr;

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
  Tween handle(state);
  (updating_ ? added_ : tweens_).push_back(std::move(state));
  return handle;
}

void TweenManager::Update() {
  updating_ = true;
  const int frame = Time::frameCount();
  const double delta = Time::deltaTime();
  // Callbacks only add to added_, so the list is stable while walked.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = *tweens_[i];
    if (!t.active()) continue;
    if (t.targetGone()) {
      t.End();
      continue;
    }
    try {
      if (t.Advance(t.createdFrame() == frame ? 0.0 : delta)) t.Finish();
    } catch (const MissingReference&) {
      // The getter or setter of a To tween is game code: the tween ends
      // instead of failing again every frame.
      ReportMissingReference("a tween's getter or setter");
      t.End();
    }
  }
  updating_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return !t->active(); });
  for (auto& t : added_) {
    if (t->active()) tweens_.push_back(std::move(t));
  }
  added_.clear();
}

int TweenManager::KillTarget(const Anchor* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  auto kill = [&](std::vector<std::shared_ptr<TweenState>>& list) {
    // Indexed: a completion callback may add tweens.
    for (size_t i = 0; i < list.size(); ++i) {
      auto t = list[i];
      if (t->active() && t->target() == target) {
        ++killed;
        if (complete)
          t->Complete();
        else
          t->End();
      }
    }
  };
  kill(tweens_);
  kill(added_);
  return killed;
}

int TweenManager::count() const {
  auto live = [](const std::shared_ptr<TweenState>& t) { return t->active(); };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                          std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
