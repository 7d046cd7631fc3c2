// The connectivity banner follows the last check; each check logs its result.

#include "game/shell/InternetChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/NetworkReachability.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

// The probe is replaced by one that reads a local flag, so the test can go online without a
// network. The checker looks on creation and again at its start, and after that only when asked,
// so the banner stays up until the retry call.
TEST(InternetCheckerTest, OfflineAtStartShowsTheBannerAndARetryOnlineHidesIt) {
  bool online = false;
  // The probe is shared by the whole program, so the previous one is kept and put back at the end,
  // before the captured flag goes out of scope.
  const engine::ReachabilityProbe previous =
      engine::SetReachabilityProbe([&online] { return online; });
  engine::LogCapture log;
  engine::Runtime runtime;
  InternetChecker* checker = nullptr;
  engine::GameObject* banner = nullptr;
  {
    engine::Scene::ActivationBatch batch(runtime.scene());
    banner = runtime.scene().CreateObject("Banner");
    banner->SetActive(false);
    checker = runtime.scene().CreateObject("Checker")->AddComponent<InternetChecker>();
    checker->CheckInternetConnectionPanel = banner;
  }
  runtime.Step(1.0 / 60);
  // Once when created, once before the first frame.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error. Check internet connection!",
                                                   "Error. Check internet connection!"}));
  EXPECT_TRUE(banner->activeSelf());
  runtime.Run(60, 1.0 / 60);
  EXPECT_TRUE(banner->activeSelf()) << "nothing re-checks by itself";

  online = true;
  // Leaves just the retry's own line for the exact comparison below.
  log.Clear();
  checker->CheckInternetConnection();  // the banner's retry button
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Successful internet Connection!"});
  EXPECT_FALSE(banner->activeSelf());
  engine::SetReachabilityProbe(previous);
}

}  // namespace
