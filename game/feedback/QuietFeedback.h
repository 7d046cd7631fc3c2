#pragma once
// While one lives, the feedback services (sounds, effects) stay silent: state
// put back from a save replays what it enables, not how it was celebrated.

class QuietFeedback {
 public:
  QuietFeedback() { ++depth_; }
  ~QuietFeedback() { --depth_; }
  QuietFeedback(const QuietFeedback&) = delete;
  QuietFeedback& operator=(const QuietFeedback&) = delete;

  static bool active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};
