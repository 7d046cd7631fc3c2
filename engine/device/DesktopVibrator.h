#pragma once
// The vibrator of a desktop build: there is no vibrator, so requests do nothing
// and hasVibrator is false. Rumble of a connected game controller comes with the
// window front end, which installs its own back end.

#include "engine/device/Vibrator.h"

namespace engine {

class DesktopVibrator : public Vibrator {
 public:
  bool hasVibrator() const override { return false; }

 protected:
  void DoVibrate() override {}
  void DoVibrate(int64_t) override {}
  void DoVibrate(std::span<const int64_t>, int) override {}
  void DoCancel() override {}
};

}  // namespace engine
