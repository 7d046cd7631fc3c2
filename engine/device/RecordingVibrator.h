/*
 * Stores requests in call order with the current frame. The public Vibrate calls of the base class
 * check their arguments before reaching the DoVibrate overrides here, so a refused request leaves
 * no entry, while Cancel is always recorded.
 */
#pragma once
// A vibrator that writes down every accepted request, for tests.

#include <cstdint>
#include <vector>

#include "engine/device/Vibrator.h"
#include "engine/time/Time.h"

namespace engine {

class RecordingVibrator : public Vibrator {
 public:
  enum class Kind { Vibrate, VibrateFor, VibratePattern, Cancel };
  struct Call {
    Kind kind;
    // Stays 0 for kinds other than VibrateFor.
    int64_t milliseconds = 0;
    std::vector<int64_t> pattern;
    int repeat = 0;
    int frame = 0;  // the frame the request came in
  };

  bool hasVibrator() const override { return true; }
  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 protected:
  void DoVibrate() override { calls_.push_back({Kind::Vibrate, 0, {}, 0, Time::frameCount()}); }
  void DoVibrate(int64_t ms) override {
    calls_.push_back({Kind::VibrateFor, ms, {}, 0, Time::frameCount()});
  }
  // The span does not own its numbers, so they are copied into the record to outlive the caller's
  // buffer.
  void DoVibrate(std::span<const int64_t> pattern, int repeat) override {
    calls_.push_back(
        {Kind::VibratePattern, 0, {pattern.begin(), pattern.end()}, repeat, Time::frameCount()});
  }
  void DoCancel() override { calls_.push_back({Kind::Cancel, 0, {}, 0, Time::frameCount()}); }

 private:
  std::vector<Call> calls_;
};

}  // namespace engine
