// The island played by autoplay from a fresh install, quit and started again
// halfway: the milestones of a first play come within thirty minutes at 60 fps
// with no stretch of more than two minutes without something new up to the
// half hour, what was reached before the restart is there again at once, and a
// further restart brings the idle side back and goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/runner/HeadlessRunner.h"
#include "engine/log/Debug.h"
#include "game/goals/Milestones.h"
#include "tests/support/QuietRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kFps = 60;
constexpr int kThirtyMinutes = 30 * 60 * kFps;
// The longest a player may go without anything new in the first half hour.
constexpr int kLongestQuiet = 120 * kFps;

std::string Clock(int frame) {
  const int s = frame / kFps;
  return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}

// The longest stretch without a new milestone, from the start of play to its
// end (the tail after the last milestone counts too): the milestones on either
// side of it (or the start or end of play), where it began, and its length in
// frames.
struct Quiet {
  int frames = 0;
  int startFrame = 0;
  std::string after = "the start of play";
  std::string until;
};
Quiet LongestQuiet(const std::vector<std::pair<int, std::string>>& byFrame, int endFrame) {
  Quiet longest;
  int previous = 0;
  std::string previousName = longest.after;
  const auto stretch = [&](int frame, const std::string& name) {
    if (frame - previous > longest.frames)
      longest = {frame - previous, previous, previousName, name};
    previous = frame;
    previousName = name;
  };
  for (const auto& [frame, name] : byFrame) stretch(frame, name);
  stretch(endFrame, "the end of play");
  return longest;
}

std::string Describe(const Quiet& q) {
  return std::to_string(q.frames / kFps) + " s with nothing new, from \"" + q.after + "\" at " +
         Clock(q.startFrame) + " to \"" + q.until + "\" at " + Clock(q.startFrame + q.frames);
}

struct Playthrough {
  int status = -1;
  std::map<std::string, int> frames;  // milestone -> frame first reached
  std::string out, err;
};

Playthrough Play(const std::string& prefs, int frames) {
  driftwood::HeadlessOptions o;
  o.prefsFile = prefs;
  o.frames = frames;
  o.autoplay = true;
  std::ostringstream out, err;
  Playthrough run;
  run.status = driftwood::RunHeadless(o, out, err);
  run.out = out.str();
  run.err = err.str();
  const std::regex line(R"(Milestone \"([^\"]+)\" at frame (\d+))");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), line), end; it != end; ++it)
    run.frames[(*it)[1]] = std::stoi((*it)[2]);
  return run;
}

// Keeps the log off the terminal while it lives.
struct QuietLog {
  bool echo = engine::Debug::echo();
  QuietLog() { engine::Debug::SetEcho(false); }
  ~QuietLog() { engine::Debug::SetEcho(echo); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

nlohmann::json Prefs(const std::string& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

TEST(PlaythroughTest, AFirstPlayReachesEveryMilestoneThenARestartKeepsTheIdleSide) {
  // The run's own log lines, thousands of them, stay off standard error.
  const engine::RunContext quiet(testsupport::QuietRun());
  testsupport::TempDir dir;
  const std::string prefs = (dir / "prefs.json").string();
  // Halfway the game is quit and started again on the same file: what the first
  // half bought is back at once, and the second half goes on from there.
  const Playthrough firstHalf = Play(prefs, kThirtyMinutes / 2);
  ASSERT_EQ(firstHalf.status, 0) << firstHalf.err;
  const Playthrough secondHalf = Play(prefs, kThirtyMinutes / 2 + 600);
  ASSERT_EQ(secondHalf.status, 0) << secondHalf.err;
  for (const char* kept : {"farm unlocked", "press ground bought", "arena gate opened",
                           "gun picked up", "a building bought", "a research level bought"}) {
    if (!firstHalf.frames.contains(kept)) continue;
    ASSERT_TRUE(secondHalf.frames.contains(kept)) << kept << " was lost by the restart";
    EXPECT_LE(secondHalf.frames.at(kept), 300) << kept << " came back late";
  }
  // Both halves as one play, the second counted from where the first ended.
  Playthrough first = firstHalf;
  for (const auto& [name, frame] : secondHalf.frames)
    first.frames.emplace(name, kThirtyMinutes / 2 + frame);
  first.out += secondHalf.out;

  // The island's own chain: each one needs the one before it (the press stands
  // on its ground, so the ground is bought before any berry is pressed).
  const std::vector<std::string> chain = {"wood chopped",
                                          "wood sold",
                                          "farm unlocked",
                                          "press ground bought",
                                          "berries pressed to juice",
                                          "arena gate opened",
                                          "gun picked up"};
  int previous = 0;
  std::string missing;
  for (const std::string& name : chain) {
    const auto it = first.frames.find(name);
    if (it == first.frames.end()) {
      missing = name;
      break;
    }
    EXPECT_GT(it->second, previous) << name << " came before the milestone it needs";
    previous = it->second;
  }
  EXPECT_EQ(missing, "") << "first milestone missed in " << kThirtyMinutes << " frames: " << missing
                         << "\n"
                         << first.out;
  for (const char* name : {"a building bought", "a research level bought", "a reward collected"}) {
    EXPECT_TRUE(first.frames.contains(name)) << "first milestone missed: " << name;
  }
  // In the order they came, to read the pacing from.
  std::vector<std::pair<int, std::string>> byFrame;
  for (const auto& [name, frame] : first.frames) byFrame.emplace_back(frame, name);
  std::sort(byFrame.begin(), byFrame.end());
  for (const auto& [frame, name] : byFrame)
    std::cout << "milestone \"" << name << "\" at frame " << frame << "\n";

  // Pacing: no stretch of the half hour, the tail after the last milestone
  // included, goes long without something new.
  const Quiet stretch = LongestQuiet(byFrame, kThirtyMinutes);
  std::cout << "longest stretch: " << Describe(stretch) << "\n";
  EXPECT_LE(stretch.frames, kLongestQuiet) << Describe(stretch);

  // The restart reads the idle side back from the file the first run saved.
  const nlohmann::json saved = Prefs(prefs);
  const double money = saved["floats"]["money"];
  const int buildings = saved["ints"].value("build_count0", 0);
  const int research = saved["ints"].value("researchStatus0", 0);
  ASSERT_GT(buildings, 0);
  ASSERT_GT(research, 0);
  const Playthrough second = Play(prefs, 60 * 60);
  ASSERT_EQ(second.status, 0) << second.err;
  // Bought things are back once the splash has loaded them, before any shop
  // could be opened again; the arcade side starts again.
  ASSERT_TRUE(second.frames.contains("a building bought"));
  ASSERT_TRUE(second.frames.contains("a research level bought"));
  EXPECT_LE(second.frames.at("a building bought"), 300);
  EXPECT_LE(second.frames.at("a research level bought"), 300);
  const nlohmann::json after = Prefs(prefs);
  EXPECT_GE(after["ints"].value("build_count0", 0), buildings);
  EXPECT_GE(after["ints"].value("researchStatus0", 0), research);
  EXPECT_EQ(after["ints"]["worldLevel"], saved["ints"]["worldLevel"]);
  // The money comes back: a minute of income on top of what was saved, unless
  // the shops took it, and then the buildings or research grew.
  const double moneyAfter = after["floats"]["money"];
  const bool shopped = after["ints"].value("build_count0", 0) > buildings ||
                       after["ints"].value("researchStatus0", 0) > research;
  EXPECT_TRUE(moneyAfter > money || shopped) << "saved " << money << ", now " << moneyAfter;
  // Where the chain has got to decides what comes first: a chop, a sale or a pressing.
  EXPECT_TRUE(second.frames.contains("wood chopped") || second.frames.contains("wood sold") ||
              second.frames.contains("berries pressed to juice"))
      << "the restart did not go on playing\n"
      << second.out;
}

// A build row that is full (a beach house on each of its four points) takes no
// more money: autoplay passes it and spends on the other rows and on research.
TEST(PlaythroughTest, AutoplayPassesAFullBuildRowAndSpendsOnResearchToo) {
  const QuietLog quiet;
  testsupport::TempDir dir;
  const std::string prefs = (dir / "prefs.json").string();
  std::ofstream(prefs) << R"({"ints": {"HasPlayed": 1, "build_count0": 4, "build_price0": 1600},
                             "floats": {"money": 5000}})";
  const Playthrough run = Play(prefs, 3 * 60 * 60);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json saved = Prefs(prefs);
  int research = 0, built = 0;
  for (int i = 0; i < 4; ++i) {
    research += saved["ints"].value("researchStatus" + std::to_string(i), 0);
    if (i > 0) built += saved["ints"].value("build_count" + std::to_string(i), 0);
  }
  EXPECT_GT(research, 0) << saved.dump();
  EXPECT_GT(built, 0) << saved.dump();
}

}  // namespace
