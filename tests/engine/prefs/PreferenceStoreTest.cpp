#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().starts_with("preferences.json.corrupt-"))
      out.push_back(e.path());
  }
  return out;
}

TEST(PreferenceStoreTest, UnwrittenKeysReadAsDefaultsAndTypesDoNotMix) {
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("HasPlayed"), 0);
  EXPECT_EQ(store.GetFloat("money"), 0.0f);
  EXPECT_EQ(store.GetString("name"), "");
  EXPECT_EQ(store.GetInt("HasPlayed", 7), 7);

  store.SetFloat("money", 2.5f);
  EXPECT_EQ(store.GetInt("money"), 0) << "a float key does not read as an int";
  store.SetInt("money", 3);
  EXPECT_EQ(store.GetInt("money"), 3);
  EXPECT_EQ(store.GetFloat("money", -1.0f), -1.0f) << "the int replaced the float";
  EXPECT_TRUE(store.HasKey("money"));
  store.DeleteKey("money");
  EXPECT_FALSE(store.HasKey("money"));
  store.SetString("a", "x");
  store.SetInt("b", 1);
  store.DeleteAll();
  EXPECT_EQ(store.size(), 0u);
}

TEST(PreferenceStoreTest, SavedValuesComeBackExactly) {
  testsupport::TempDir dir;
  const auto file = dir / "nested" / "preferences.json";
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("worldLevel", std::numeric_limits<int32_t>::min());
    store.SetInt("build_count3", std::numeric_limits<int32_t>::max());
    store.SetFloat("money", static_cast<float>(1234.56));
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("huge", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("name", "Ünïcode \"quoted\"\n");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("worldLevel"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.GetInt("build_count3"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(static_cast<double>(again.GetFloat("money")), 1234.56005859375);
  EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(again.GetFloat("huge"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_EQ(again.GetString("name"), "Ünïcode \"quoted\"\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "nested" / "preferences.json.tmp"));
}

TEST(PreferenceStoreTest, MissingFileIsAFreshInstallWithoutComplaint) {
  testsupport::TempDir dir;
  LogCapture log;
  PreferenceStore store;
  EXPECT_TRUE(store.Open(dir / "preferences.json"));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store.size(), 0u);
}

TEST(PreferenceStoreTest, UnboundStoreSaysItSavedNothing) {
  LogCapture log;
  PreferenceStore store;
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.lines().size(), 1u);
}

struct CorruptCase {
  const char* what;
  const char* content;
  const char* reason;
};

class CorruptFileTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFileTest, IsKeptAsideWithOneLogLineAndTheStoreStartsEmpty) {
  const CorruptCase c = GetParam();
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  WriteText(file, c.content);

  LogCapture log;
  PreferenceStore store;
  EXPECT_FALSE(store.Open(file));
  EXPECT_EQ(store.size(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];

  const auto copies = CorruptCopies(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadText(copies[0]), c.content) << "the bad file is kept byte for byte";
  EXPECT_NE(log.lines()[0].find(copies[0].string()), std::string::npos);

  // The game goes on and its next save does not touch the kept copy.
  store.SetInt("HasPlayed", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(ReadText(copies[0]), c.content);
  PreferenceStore again;
  EXPECT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("HasPlayed"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"torn", "{\"ints\": {\"money\": 1", "not valid JSON"},
        CorruptCase{"empty", "", "not valid JSON"}, CorruptCase{"array", "[1, 2]", "not an object"},
        CorruptCase{"int overflow", "{\"ints\": {\"a\": 4294967296}}",
                    "ints/\"a\" is not a 32-bit integer"},
        CorruptCase{"fraction as int", "{\"ints\": {\"a\": 1.5}}", "is not a 32-bit integer"},
        CorruptCase{"float out of range", "{\"floats\": {\"f\": 1e300}}",
                    "floats/\"f\" is not a 32-bit float"},
        CorruptCase{"string as number", "{\"strings\": {\"s\": 3}}", "is not a string"},
        CorruptCase{"unknown section", "{\"bools\": {}}", "unknown section"},
        CorruptCase{"duplicate key", "{\"ints\": {\"k\": 1}, \"floats\": {\"k\": 2}}",
                    "two sections"}),
    [](const auto& info) { return testsupport::CaseName(info.param.what); });

TEST(PreferenceStoreTest, SecondCorruptFileDoesNotOverwriteTheFirstCopy) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  LogCapture log;
  WriteText(file, "first");
  PreferenceStore().Open(file);
  WriteText(file, "second");
  PreferenceStore().Open(file);
  const auto copies = CorruptCopies(dir.path());
  ASSERT_EQ(copies.size(), 2u);
  std::set<std::string> contents{ReadText(copies[0]), ReadText(copies[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST(PreferenceStoreTest, DefaultPathFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/home/driftwood/preferences.json");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(PreferenceStore::DefaultPath(),
              std::filesystem::path(home) / ".local/share/driftwood/preferences.json");
  }
  if (oldXdg)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

// Every key of generation g holds g, so a file mixing two saves is detected.
void FillGeneration(PreferenceStore& store, int g) {
  store.SetInt("generation", g);
  for (int k = 0; k < 200; ++k) store.SetInt("key" + std::to_string(k), g);
  store.SetString("padding", std::string(static_cast<size_t>(g % 7) * 1000, 'x'));
}

TEST(PreferenceStoreTest, SurvivesSigkillAtRandomMomentsDuringSaves) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  {
    PreferenceStore store;
    store.Open(file);
    FillGeneration(store, 0);
    ASSERT_TRUE(store.Save());
  }
  std::mt19937 rng(12345);
  int lastSeen = 0;
  bool sawProgress = false;
  for (int kill = 0; kill < 20; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Debug::SetEcho(false);
      PreferenceStore store;
      store.Open(file);
      for (int g = store.GetInt("generation") + 1;; ++g) {
        FillGeneration(store, g);
        store.Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 4500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = ReadText(file);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << "torn file after kill " << kill;
    PreferenceStore check;
    std::string error;
    ASSERT_TRUE(check.FromJson(text, error)) << error;
    const int g = check.GetInt("generation");
    ASSERT_GE(g, lastSeen) << "an older save came back";
    for (int k = 0; k < 200; ++k)
      ASSERT_EQ(check.GetInt("key" + std::to_string(k)), g) << "mixed generations";
    ASSERT_EQ(check.GetString("padding").size(), static_cast<size_t>(g % 7) * 1000);
    sawProgress = sawProgress || g > lastSeen;
    lastSeen = g;
  }
  EXPECT_TRUE(sawProgress) << "the child never completed a save";
}

TEST(PlayerPrefsTest, StaticStoreSavesThroughTheOpenedFile) {
  testsupport::TempDir dir;
  PlayerPrefs::Reset();
  ASSERT_TRUE(PlayerPrefs::Open(dir / "preferences.json"));
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::SetFloat("gameSpeed", 2.0f);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 0);
  ASSERT_TRUE(PlayerPrefs::Open(dir / "preferences.json"));
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("gameSpeed"), 2.0f);
  PlayerPrefs::Reset();
}

}  // namespace
