/*
 * Puts a recording back end in behind the shared Vibrator and checks which requests reach it, in
 * what order, and which are refused with a log line instead.
 */
#include "engine/device/Vibrator.h"

#include <gtest/gtest.h>

#include "engine/device/RecordingVibrator.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {

using Kind = RecordingVibrator::Kind;

TEST(VibratorTest, ValidRequestsReachTheBackEndInOrder) {
  RecordingVibrator rec;
  Vibrator::SetCurrent(&rec);
  const int64_t pattern[] = {0, 100, 50, 200};
  Vibrator::Current().Vibrate(200);
  Vibrator::Current().Vibrate();
  Vibrator::Current().Vibrate(pattern, 1);
  Vibrator::Current().Cancel();
  // Detach the recorder before it goes out of scope, or the shared Vibrator would keep a dangling
  // pointer; the recorded calls stay readable on rec itself.
  Vibrator::SetCurrent(nullptr);
  ASSERT_EQ(rec.calls().size(), 4u);
  EXPECT_EQ(rec.calls()[0].kind, Kind::VibrateFor);
  EXPECT_EQ(rec.calls()[0].milliseconds, 200);
  EXPECT_EQ(rec.calls()[1].kind, Kind::Vibrate);
  EXPECT_EQ(rec.calls()[2].pattern, (std::vector<int64_t>{0, 100, 50, 200}));
  EXPECT_EQ(rec.calls()[2].repeat, 1);
  EXPECT_EQ(rec.calls()[3].kind, Kind::Cancel);
  EXPECT_FALSE(Vibrator::Current().hasVibrator()) << "back to the desktop one";
}

TEST(VibratorTest, BadRequestsAreRefusedWithALogLine) {
  RecordingVibrator rec;
  LogCapture log;
  const int64_t pattern[] = {0, 100};
  const int64_t negative[] = {0, -5};
  rec.Vibrate(-1);
  // A two-entry pattern has repeat indexes 0 and 1, and -1 is accepted further down, so 2 and -2
  // are the nearest values outside on each side.
  rec.Vibrate(pattern, 2);
  rec.Vibrate(pattern, -2);
  rec.Vibrate(negative, -1);
  EXPECT_TRUE(rec.calls().empty());
  EXPECT_EQ(log.lines().size(), 4u);
  rec.Vibrate(pattern, -1);
  EXPECT_EQ(rec.calls().size(), 1u);
}

}  // namespace
