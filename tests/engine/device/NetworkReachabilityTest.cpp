/*
 * Tests the rule that decides whether the machine counts as online, first on hand-made interfaces
 * and then on the system's real list, and checks that an installed probe overrides that answer.
 */
#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(NetworkReachabilityTest, NeedsAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
  // The flags after the name are up, loopback and has an address; the bad entries fail one
  // condition each.
  const NetworkInterface lo{"lo", true, true, true};
  const NetworkInterface down{"eth0", false, false, true};
  const NetworkInterface noAddress{"wlan0", true, false, false};
  const NetworkInterface good{"wlan0", true, false, true};
  EXPECT_FALSE(AnyUsableInterface({}));
  EXPECT_FALSE(AnyUsableInterface({lo}));
  EXPECT_FALSE(AnyUsableInterface({lo, down, noAddress}));
  EXPECT_TRUE(AnyUsableInterface({lo, down, good}));
}

TEST(NetworkReachabilityTest, SystemListHasTheLoopbackAndAProbeCanReplaceTheAnswer) {
  const auto list = ListNetworkInterfaces();
  bool sawLoopback = false;
  for (const auto& i : list) sawLoopback = sawLoopback || i.loopback;
  EXPECT_TRUE(sawLoopback) << "every Linux machine has lo";
  EXPECT_EQ(IsNetworkReachable(), AnyUsableInterface(list));

  ReachabilityProbe previous = SetReachabilityProbe([] { return false; });
  EXPECT_FALSE(IsNetworkReachable());
  SetReachabilityProbe([] { return true; });
  EXPECT_TRUE(IsNetworkReachable());
  // The probe outlives the test, so the earlier one is put back.
  SetReachabilityProbe(std::move(previous));
}

}  // namespace
