#pragma once
// The debug log: one line per message, no level or prefix. Lines go to standard
// output unless echo is turned off, and to every live LogCapture.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Debug {
 public:
  static void Log(std::string_view message);
  // Turned off by callers that own standard output (the headless runner's "-" dump).
  static void SetEcho(bool on);
  static bool echo();
};

// Collects every line logged while it lives, in order. Captures nest: each live
// capture sees every line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view line) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Debug;
  std::vector<std::string> lines_;
};

}  // namespace engine
