/*
 * Exercises a typed key-value store that lives in one JSON file, mostly on real files in a
 * temporary folder. Open either loads the file, sets a damaged one aside, or refuses, and a
 * refused store stays unbound so that its Save fails. While bound, a store holds a lock on its
 * file, so tests close or destroy one store before opening the next. Log lines, refusal texts and
 * folder listings are checked as well as values. Child processes stand in for crashes and for a
 * user with fewer rights.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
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

// Binary mode keeps the bytes as they are, which the byte for byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::filesystem::path& p, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is handed to the system
  // before the caller goes on. An existing file is truncated.
  std::ofstream(p, std::ios::binary) << text;
}

constexpr auto Ready = PreferenceStore::OpenResult::Ready;

// The names in `dir` that start with `prefix`, sorted.
std::vector<std::string> Named(const std::filesystem::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // An empty prefix matches every name, which is how tests list a whole folder.
    if (name.starts_with(prefix)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Gives full paths in directory order, which is unspecified, so callers with more than one copy
// must not depend on the order.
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

  // A key has one type at a time. Reading it as another type gives the default, and setting it as
  // another type drops the old value.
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
  // The folder "nested" does not exist yet, so the save can only succeed if the store creates it.
  const auto file = dir / "nested" / "preferences.json";
  {
    // The inner scope destroys this store before the file is opened again. Otherwise the second
    // Open would be refused because of the lock.
    PreferenceStore store;
    ASSERT_EQ(store.Open(file), Ready);
    store.SetInt("worldLevel", std::numeric_limits<int32_t>::min());
    store.SetInt("build_count3", std::numeric_limits<int32_t>::max());
    store.SetFloat("money", static_cast<float>(1234.56));
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON numbers have no infinity or NaN, so these two check that the store has its own way to
    // write them and read them back.
    store.SetFloat("huge", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("name", "Ünïcode \"quoted\"\n");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore again;
  ASSERT_EQ(again.Open(file), Ready);
  EXPECT_EQ(again.GetInt("worldLevel"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.GetInt("build_count3"), std::numeric_limits<int32_t>::max());
  // 1234.56 has no exact float, and the nearest one is 1234.56005859375. Comparing as double shows
  // that exactly this float came back, not merely one close to it.
  EXPECT_EQ(static_cast<double>(again.GetFloat("money")), 1234.56005859375);
  EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(again.GetFloat("huge"), std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_EQ(again.GetString("name"), "Ünïcode \"quoted\"\n");
  EXPECT_EQ(Named(dir / "nested", "preferences.json.tmp"), std::vector<std::string>{});
}

TEST(PreferenceStoreTest, MissingFileIsAFreshInstallWithoutComplaint) {
  testsupport::TempDir dir;
  LogCapture log;
  PreferenceStore store;
  EXPECT_EQ(store.Open(dir / "preferences.json"), Ready);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store.size(), 0u);
}

TEST(PreferenceStoreTest, UnboundStoreSaysItSavedNothing) {
  LogCapture log;
  PreferenceStore store;
  store.SetInt("a", 1);
  // With no file opened there is nowhere to write. Save has to report that by its result and by
  // exactly one log line.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.lines().size(), 1u);
}

// One damaged file: the name of the case, the bytes on disk, and a fragment that the log line has
// to contain.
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

  // The capture starts before Open so that the single line about the damaged file is caught.
  LogCapture log;
  PreferenceStore store;
  EXPECT_EQ(store.Open(file), PreferenceStore::OpenResult::SetAside);
  EXPECT_EQ(store.size(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];

  const auto copies = CorruptCopies(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadText(copies[0]), c.content) << "the bad file is kept byte for byte";
  // The line also names where the copy went, so a player can find the old data.
  EXPECT_NE(log.lines()[0].find(copies[0].string()), std::string::npos);

  // The game goes on and its next save does not touch the kept copy.
  store.SetInt("HasPlayed", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(ReadText(copies[0]), c.content);
  // Save does not let go of the file. Without Close the next Open would be refused.
  store.Close();
  PreferenceStore again;
  EXPECT_EQ(again.Open(file), Ready);
  EXPECT_EQ(again.GetInt("HasPlayed"), 1);
}

// The cases range from text that is not JSON to valid JSON of the wrong shape. 4294967296 is 2^32,
// too large for 32 bits, and 1e300 is far beyond the largest float, about 3.4e38. The last case
// puts one key in two sections, which would leave its type undecided.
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
  // The unnamed store is destroyed at the end of the statement, which frees the file for the next
  // round.
  PreferenceStore().Open(file);
  WriteText(file, "second");
  PreferenceStore().Open(file);
  const auto copies = CorruptCopies(dir.path());
  ASSERT_EQ(copies.size(), 2u);
  // A set compares the contents without regard to the order of the listing or to how the copies
  // are named.
  std::set<std::string> contents{ReadText(copies[0]), ReadText(copies[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST(PreferenceStoreTest, DefaultPathFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because a later setenv may invalidate the pointer getenv returned.
  const std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/home/driftwood/preferences.json");
  // A relative path does not count, so the default falls back to the folder under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(PreferenceStore::DefaultPath(),
              std::filesystem::path(home) / ".local/share/driftwood/preferences.json");
  }
  // Puts the environment back for later tests, and an unset variable is kept apart from an empty
  // one.
  if (oldXdg)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

// Every key of generation g holds g, so a file mixing two saves is detected.
void FillGeneration(PreferenceStore& store, int g) {
  store.SetInt("generation", g);
  for (int k = 0; k < 200; ++k) store.SetInt("key" + std::to_string(k), g);
  // The padding runs from 0 to 6000 characters and starts over, so file sizes change between
  // saves. Going from generation 6 to 7 shrinks the file, where an overwrite in place could leave
  // an old tail behind.
  store.SetString("padding", std::string(static_cast<size_t>(g % 7) * 1000, 'x'));
}

// A child saves generation after generation until it is killed, and the parent then inspects the
// file. Whatever the moment of the kill, the file must hold one whole generation, never older than
// the one seen before.
TEST(PreferenceStoreTest, SurvivesSigkillAtRandomMomentsDuringSaves) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  {
    PreferenceStore store;
    store.Open(file);
    // Generation 0 is on disk before the first kill, so there is always a file to check.
    FillGeneration(store, 0);
    ASSERT_TRUE(store.Save());
  }
  // A fixed seed repeats the same delays in every run, though where a kill lands still depends on
  // the machine.
  std::mt19937 rng(12345);
  int lastSeen = 0;
  bool sawProgress = false;
  for (int kill = 0; kill < 20; ++kill) {
    // The child says when its first save is on disk, so a slow disk (another
    // test flushing too) cannot leave every kill before any save.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Debug::SetEcho(false);
      PreferenceStore store;
      store.Open(file);
      // Counting goes on from the generation on disk, so numbers keep rising across children. The
      // loop has no exit: the child ends by SIGKILL and never returns into the test framework.
      for (int g = store.GetInt("generation") + 1;; ++g) {
        FillGeneration(store, g);
        store.Save();
        // One byte is sent, after the first save. Setting the descriptor to -1 afterwards skips
        // this block in later rounds.
        if (ready[1] >= 0 && ::write(ready[1], "s", 1) == 1) {
          ::close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early, read returns 0 here
    // instead of waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child died before its first save";
    ::close(ready[0]);
    // Waits 500 to 4999 microseconds, so the kills fall at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 4500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the signal ended the child. A child that exited by itself would have tested
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = ReadText(file);
    // With exceptions turned off, a parse failure gives a discarded value, and the message can
    // then name the kill.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << "torn file after kill " << kill;
    // This store takes the text through FromJson and is never opened on the file, so it judges the
    // very bytes read after the kill.
    PreferenceStore check;
    std::string error;
    ASSERT_TRUE(check.FromJson(text, error)) << error;
    const int g = check.GetInt("generation");
    // Equal is allowed, since the kill may hit before a newer save replaced the file. A smaller
    // number would mean a finished save was lost.
    ASSERT_GE(g, lastSeen) << "an older save came back";
    for (int k = 0; k < 200; ++k)
      ASSERT_EQ(check.GetInt("key" + std::to_string(k)), g) << "mixed generations";
    ASSERT_EQ(check.GetString("padding").size(), static_cast<size_t>(g % 7) * 1000);
    // One advance in 20 rounds is enough. Without this the test would pass even if generation 0
    // was never replaced.
    sawProgress = sawProgress || g > lastSeen;
    lastSeen = g;
  }
  EXPECT_TRUE(sawProgress) << "the child never completed a save";
}

// Only a regular file that does not parse is the store's to move aside. Anything
// else under the name belongs to someone: refused, left as it is, nothing made.
TEST(PreferenceStoreTest, WhatIsNoRegularFileIsRefusedAndLeftAlone) {
  testsupport::TempDir dir;
  const auto folder = dir / "folder";
  std::filesystem::create_directories(folder / "inside");
  const auto pipe = dir / "pipe";
  // A plain blocking open of a pipe for reading waits for a writer, and there is none here. A
  // store that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Pairs a path with the words that the refusal has to use for its kind.
  std::vector<std::pair<std::filesystem::path, std::string>> cases = {{folder, "is a folder"},
                                                                      {pipe, "is a pipe"}};
  const auto device = dir / "device";
  // Only root may make a device node; the null device's numbers.
  if (::mknod(device.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0)
    cases.emplace_back(device, "is a device");
  for (const auto& [path, kind] : cases) {
    LogCapture log;
    PreferenceStore store;
    EXPECT_EQ(store.Open(path), PreferenceStore::OpenResult::Refused) << path;
    EXPECT_NE(store.refusal().find(path.string()), std::string::npos) << store.refusal();
    EXPECT_NE(store.refusal().find(kind), std::string::npos) << store.refusal();
    // A refusal leaves the store usable in memory but without a file, so the save below must fail
    // rather than write over the path.
    EXPECT_FALSE(store.bound());
    store.SetInt("HasPlayed", 1);
    EXPECT_FALSE(store.Save());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  // Nothing renamed, no lock file or corrupt copy made beside them.
  for (const auto& name : Named(dir.path(), ""))
    EXPECT_TRUE(name == "folder" || name == "pipe" || name == "device") << name;
}

// A file the player may not read is no damaged file: it is refused, never moved
// aside or replaced. Root reads everything, so the look is taken as nobody.
TEST(PreferenceStoreTest, AFileThatCannotBeReadIsRefusedNotSetAside) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  WriteText(file, R"({"ints": {"HasPlayed": 1}})");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // Dropping root cannot be undone for the process, so it happens in a child and the test process
  // keeps its rights.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Results travel as exit codes, because a failed EXPECT in the child would not reach the
    // parent. _exit also skips the cleanup handlers and buffers inherited from the parent.
    if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(10);
    Debug::SetEcho(false);
    PreferenceStore store;
    const auto result = store.Open(file);
    if (result != PreferenceStore::OpenResult::Refused) _exit(11);
    if (store.refusal().find("Permission denied") == std::string::npos) _exit(12);
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal has no exit code, so this is checked before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no nobody, 11: not refused, 12: reason not named";
  // Gives the owner read access again, which the comparison below needs when the test does not run
  // as root.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadText(file), R"({"ints": {"HasPlayed": 1}})");
  // The listing holds one name, so the refused Open left neither a lock file nor a corrupt copy.
  EXPECT_EQ(Named(dir.path(), ""), std::vector<std::string>{"preferences.json"});
}

// A preferences file that is a link (kept in a synced folder, say) stays a link:
// the save replaces the file it points at, crash-safe in that file's folder.
TEST(PreferenceStoreTest, ALinkIsWrittenThroughToItsTarget) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir / "synced");
  std::filesystem::create_directories(dir / "data");
  const auto target = dir / "synced" / "real.json";
  const auto link = dir / "data" / "preferences.json";
  WriteText(target, R"({"ints": {"HasPlayed": 1}})");
  // Relative, and through a second link, as a user might set it up.
  std::filesystem::create_symlink("../synced/real.json", dir / "data" / "hop.json");
  // The chain is preferences.json to hop.json to ../synced/real.json. Relative targets count from
  // the folder of the link that holds them, so both hops have to be resolved from "data".
  std::filesystem::create_symlink("hop.json", link);
  {
    PreferenceStore store;
    ASSERT_EQ(store.Open(link), Ready);
    EXPECT_EQ(store.GetInt("HasPlayed"), 1);
    store.SetInt("worldLevel", 2);
    ASSERT_TRUE(store.Save());
    // The store keeps reporting the path it was given, not the target it writes to.
    EXPECT_EQ(store.path(), link);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(ReadText(target).find("worldLevel"), std::string::npos);
  // The lock lies beside the target and carries its name, so games that come through different
  // links meet at the same lock.
  EXPECT_EQ(Named(dir / "synced", ""), (std::vector<std::string>{"real.json", "real.json.lock"}));
  EXPECT_EQ(Named(dir / "data", ""), (std::vector<std::string>{"hop.json", "preferences.json"}));

  // A link whose file is not there yet gets it made.
  std::filesystem::remove(target);
  // Both links now dangle. Open treats that as a fresh install, and the save must create the
  // target rather than replace the link.
  PreferenceStore store;
  ASSERT_EQ(store.Open(link), Ready);
  store.SetInt("HasPlayed", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_regular_file(target));
}

TEST(PreferenceStoreTest, ASecondStoreOnTheSameFileIsRefusedUntilTheFirstLetsGo) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  // Held by pointer so that the test can destroy it halfway and release the lock.
  auto first = std::make_unique<PreferenceStore>();
  ASSERT_EQ(first->Open(file), Ready);
  first->SetInt("HasPlayed", 1);
  ASSERT_TRUE(first->Save());

  PreferenceStore second;
  // Both stores live in one process, so the lock has to hold between stores and not just between
  // processes.
  EXPECT_EQ(second.Open(file), PreferenceStore::OpenResult::Refused);
  EXPECT_NE(second.refusal().find("in use by another running game"), std::string::npos)
      << second.refusal();
  // Through a link to it too: the lock is on the file, not on the name.
  std::filesystem::create_symlink(file, dir / "alias.json");
  EXPECT_EQ(second.Open(dir / "alias.json"), PreferenceStore::OpenResult::Refused);
  EXPECT_EQ(ReadText(file), first->ToJson()) << "the refused store wrote nothing";

  // Destruction alone is enough to release the lock, and the refused store can be opened again
  // afterwards.
  first.reset();
  EXPECT_EQ(second.Open(file), Ready);
  EXPECT_EQ(second.GetInt("HasPlayed"), 1);
}

TEST(PreferenceStoreTest, ASaveKeepsTheModeOfTheFileItReplaces) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  // The modes are 0600 and 0740. Two different ones show that the mode is taken from the old file
  // and not from a fixed default.
  for (const auto mode : {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                          std::filesystem::perms::owner_all | std::filesystem::perms::group_read}) {
    // Starts the second round from a plain file again. The store of the round before is gone by
    // then, so its lock is free.
    WriteText(file, "{}");
    std::filesystem::permissions(file, mode);
    PreferenceStore store;
    ASSERT_EQ(store.Open(file), Ready);
    store.SetInt("HasPlayed", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
    EXPECT_NE(ReadText(file).find("HasPlayed"), std::string::npos);
  }
}

// A lock that cannot be taken the usual way is taken another way or refuses
// the file; it is never skipped, or a second game would play beside the first.
TEST(PreferenceStoreTest, ALockFileThatCannotBeOpenedForWritingIsNeverSkipped) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  const auto lock = dir / "preferences.json.lock";
  // The refusal has to name the lock file, since that is what the player must deal with, not the
  // preferences file.
  const auto refusedNamingTheLock = [&] {
    PreferenceStore store;
    EXPECT_EQ(store.Open(file), PreferenceStore::OpenResult::Refused);
    EXPECT_NE(store.refusal().find(lock.string()), std::string::npos) << store.refusal();
    EXPECT_FALSE(store.bound());
  };
  // Both links point at nothing: the first into a folder that does not exist, the second at a name
  // outside the test folder. Open must refuse rather than follow the link and create a file there.
  for (const char* target : {"nowhere/lock", "../elsewhere.lock"}) {
    std::filesystem::create_symlink(target, lock);
    refusedNamingTheLock();
    std::filesystem::remove(lock);
  }
  // A folder under the name is locked as it is.
  std::filesystem::create_directory(lock);
  PreferenceStore first;
  ASSERT_EQ(first.Open(file), Ready);
  // The first store still holds the folder as its lock, so a second Open shows that this kind of
  // lock excludes others too.
  PreferenceStore second;
  EXPECT_EQ(second.Open(file), PreferenceStore::OpenResult::Refused) << "a second game ran";
  // Closed before the folder is removed, so the lock is not taken away while in use.
  first.Close();
  std::filesystem::remove(lock);

  // As another user: a lock file a run as root left, and a folder where none
  // can be made.
  WriteText(file, R"({"ints": {"HasPlayed": 1}})");
  const auto shared = dir / "shared";
  std::filesystem::create_directory(shared);
  // Anyone may write in "shared", while the parent folder is set to 0755 below. Another user can
  // therefore save in the first but cannot create a lock file in the second.
  std::filesystem::permissions(shared, std::filesystem::perms::all);
  WriteText(shared / "preferences.json", "{}");
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
  // Mode 0644 lets another user read this lock file but not open it for writing, so the lock has
  // to be taken without write access.
  WriteText(shared / "preferences.json.lock", "");
  std::filesystem::permissions(
      shared / "preferences.json.lock",
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
          std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(10);
    Debug::SetEcho(false);
    // The first path fails with 11 or 12 and the second with 13 or 14. The odd code means the
    // first store could not open, the even one that a second store was let in.
    int step = 11;
    for (const auto& path : {shared / "preferences.json", file}) {
      // Both live in the same round, so a still holds its lock while b tries. Both are destroyed
      // before the next path.
      PreferenceStore a, b;
      if (a.Open(path) != Ready) {
        fprintf(stderr, "%s\n", a.refusal().c_str());
        _exit(step);
      }
      if (b.Open(path) != PreferenceStore::OpenResult::Refused) _exit(step + 1);
      step += 2;
    }
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "10: no nobody; 11/12: another's lock file not locked or not exclusive; "
         "13/14: a read-only folder not locked or not exclusive";
}

// A save killed before its rename leaves its temporary file; the next game that
// holds the lock clears them, and every save uses a name of its own.
TEST(PreferenceStoreTest, TemporaryFilesAreUniqueAndLeftoversCleared) {
  testsupport::TempDir dir;
  const auto file = dir / "preferences.json";
  WriteText(dir / "preferences.json.tmp", "older version's leftover");
  // The shape of a leftover from a killed save, with its JSON cut off halfway. Open must delete it
  // without reading it as preferences.
  WriteText(dir / "preferences.json.tmp-4242-7", "{\"ints\": {\"half");
  // Shares the start of the name but is no temporary file, so a cleanup that matched too widely
  // would remove it.
  WriteText(dir / "preferences.json.other", "not ours");
  PreferenceStore store;
  ASSERT_EQ(store.Open(file), Ready);
  EXPECT_EQ(Named(dir.path(), ""),
            (std::vector<std::string>{"preferences.json.lock", "preferences.json.other"}));
  // Repeated saves by one store must neither collide on a temporary name nor leave one behind.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.Save());
  EXPECT_EQ(Named(dir.path(), "preferences.json.tmp"), std::vector<std::string>{});
}

TEST(PlayerPrefsTest, StaticStoreSavesThroughTheOpenedFile) {
  testsupport::TempDir dir;
  // The static store outlives a single test, so it is emptied first in case something before this
  // used it.
  PlayerPrefs::Reset();
  ASSERT_EQ(PlayerPrefs::Open(dir / "preferences.json"), Ready);
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::SetFloat("gameSpeed", 2.0f);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Drops the values and the file. The 0 read next proves that the memory is empty, so the 1 after
  // the second Open must come from disk.
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 0);
  ASSERT_EQ(PlayerPrefs::Open(dir / "preferences.json"), Ready);
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("gameSpeed"), 2.0f);
  // Lets go of the file before the temporary folder is removed and leaves nothing behind for later
  // tests.
  PlayerPrefs::Reset();
}

}  // namespace
