#include "engine/device/OpenUrl.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"

using namespace engine;

namespace {

// Records addresses while it lives and restores the earlier launcher at the end. The launcher
// captures this, so a spy must stay where it was built.
struct LauncherSpy {
  std::vector<std::string> opened;
  UrlLauncher previous;
  LauncherSpy() {
    previous = SetUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~LauncherSpy() { SetUrlLauncher(std::move(previous)); }
};

TEST(OpenUrlTest, OnlyHttpAndHttpsAddressesReachTheOpenerUnchanged) {
  LauncherSpy spy;
  LogCapture log;
  EXPECT_TRUE(OpenUrl("https://play.example.com/store/apps/dev?id=1&x=%20"));
  EXPECT_TRUE(OpenUrl("HTTP://example.com"));
  ASSERT_EQ(spy.opened.size(), 2u);
  EXPECT_EQ(spy.opened[0], "https://play.example.com/store/apps/dev?id=1&x=%20");
  EXPECT_TRUE(log.lines().empty());

  // Besides other schemes, the list has missing hosts, spaces, a line break, a leading dash and a
  // semicolon.
  for (const char* bad :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "https://",
        "http:///path", "https://a b.com", "https://example.com/\n--help", "-https://example.com",
        "", "market://details?id=1", "https://example.com;rm -rf ~"}) {
    EXPECT_FALSE(OpenUrl(bad)) << bad;
  }
  EXPECT_EQ(spy.opened.size(), 2u) << "nothing refused was launched";
  // One log line for each of the eleven refusals.
  EXPECT_EQ(log.lines().size(), 11u);
  EXPECT_NE(log.lines()[0].find("only http and https"), std::string::npos);
}

TEST(OpenUrlTest, LauncherFailureIsReported) {
  UrlLauncher previous = SetUrlLauncher([](const std::string&) { return false; });
  EXPECT_FALSE(OpenUrl("https://example.com"));
  SetUrlLauncher(std::move(previous));
}

}  // namespace
