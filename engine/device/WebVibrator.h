#pragma once
// The vibrator of the browser build: navigator.vibrate, which browsers honour only
// after the player's first touch or click on the page; requests before that are
// dropped quietly. Android patterns start with a pause and browser ones with a
// vibration, so a pattern goes over with a leading zero-length vibration; a
// repeating pattern is issued again at its end until cancelled. Every request is
// also written down, so the page's state hook lists vibrations as the headless
// dump does.

#include "engine/device/RecordingVibrator.h"

namespace engine {

class WebVibrator : public RecordingVibrator {
 public:
  // The length of Vibrate() without a duration, in milliseconds.
  static constexpr int64_t kDefaultMilliseconds = 400;

  bool hasVibrator() const override;

 protected:
  void DoVibrate() override;
  void DoVibrate(int64_t milliseconds) override;
  void DoVibrate(std::span<const int64_t> pattern, int repeat) override;
  void DoCancel() override;
};

}  // namespace engine
