/*
 * Checks a web address and hands it to a replaceable launcher. OpenUrl runs IsOpenableUrl first,
 * so a launcher set through SetUrlLauncher gets from it just the addresses that passed. The
 * default launcher opens a tab in the web build and starts xdg-open elsewhere; there, true means
 * the process started, not that a page appeared.
 */
#include "engine/device/OpenUrl.h"

#include <cctype>
#include <cstring>

#include "engine/log/Debug.h"

#if defined(__EMSCRIPTEN__)
// web/library.js: a new tab that cannot reach back into the game's page; 0 where
// there is no browser window (node).
extern "C" int driftwood_open_tab(const char* url);
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;
#endif

namespace engine {

namespace {

bool SystemLaunch(const std::string& url) {
#if defined(__EMSCRIPTEN__)
  if (driftwood_open_tab(url.c_str())) return true;
  Debug::Log("OpenUrl: no browser window to open a tab from");
  return false;
#else
  // Writable arrays, because argv takes pointers to non-const char.
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror gets rc and not errno.
  const int rc = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::Log(std::string("OpenUrl: could not start xdg-open: ") + std::strerror(rc));
    return false;
  }
  // Reaped in the background: the opener may take a while and the frame must not wait.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
#endif
}

UrlLauncher& Launcher() {
  static UrlLauncher launcher = SystemLaunch;
  return launcher;
}

// The prefix must be given in lower case, since just s is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // Bytes above 0x7F pass, so UTF-8 text is not refused here.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  const std::string_view after = url.substr(rest);
  // With a.b/c after the scheme, hostEnd is 3 and host is a.b; without a delimiter it is npos and
  // host takes everything left.
  const size_t hostEnd = after.find_first_of("/?#");
  const std::string_view host = after.substr(0, hostEnd);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    std::string shown;
    for (unsigned char c : url.substr(0, 200))
      shown += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    Debug::Log("OpenUrl refused \"" + shown + "\": only http and https addresses are opened");
    return false;
  }
  return Launcher()(std::string(url));
}

UrlLauncher SetUrlLauncher(UrlLauncher launcher) {
  UrlLauncher previous = std::move(Launcher());
  Launcher() = launcher ? std::move(launcher) : UrlLauncher(SystemLaunch);
  return previous;
}

}  // namespace engine
