// Purchase zones closer than the player's width are named at load.

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "game/resources/ZoneSpacing.h"
#include "tests/game/GameFixture.h"

namespace {

class ZoneSpacingTest : public gametest::GameFixture {};

TEST_F(ZoneSpacingTest, TheIslandHasRoomBetweenItsZonesAndANarrowGapIsNamed) {
  engine::LogCapture log;
  Launch();
  Frames(1);
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("warning: purchase zones"), std::string::npos) << line;

  // The turbine plot (2 m wide) moved to 0.5 m from the press ground's edge.
  log.Clear();
  engine::Transform& plot = Find("Hill/TurbinePlot")->transform();
  const engine::Vec3 p = plot.position();
  plot.SetPosition({p.x - 0.6f, p.y, p.z});
  Get<ZoneSpacing>("ZoneSpacing")->Start();
  EXPECT_TRUE(
      log.Contains("warning: purchase zones \"Hill/TurbinePlot\" and \"Press/Ground\" are "
                   "0.50 m apart, less than the player's width"))
      << testing::PrintToString(log.lines());
}

}  // namespace
