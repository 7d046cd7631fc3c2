#pragma once
// The phone's vibrator. Requests are checked here once (durations and pattern
// entries not negative, the repeat index -1 or inside the pattern) and refused
// with a log line when wrong; back ends only carry out valid ones.

#include <cstdint>
#include <span>

namespace engine {

class Vibrator {
 public:
  virtual ~Vibrator() = default;

  // A short vibration of the device's own default length.
  void Vibrate();
  void Vibrate(int64_t milliseconds);
  // Alternating off and on durations in milliseconds; `repeat` is the index at
  // which the pattern starts again, -1 for once.
  void Vibrate(std::span<const int64_t> pattern, int repeat);
  void Cancel();
  virtual bool hasVibrator() const = 0;

  // The back end in use: the platform's own (the desktop one, or the browser's
  // in the web build) until the front end or a test sets another (nullptr goes
  // back to it). The caller keeps it alive while set.
  static Vibrator& Current();
  static void SetCurrent(Vibrator* vibrator);

 protected:
  virtual void DoVibrate() = 0;
  virtual void DoVibrate(int64_t milliseconds) = 0;
  virtual void DoVibrate(std::span<const int64_t> pattern, int repeat) = 0;
  virtual void DoCancel() = 0;
};

}  // namespace engine
