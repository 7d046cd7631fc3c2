/*
 * Sends each message to standard output, if echo is on, and to a list of live captures. A
 * LogCapture registers its own address when built and removes it when destroyed, so it has to stay
 * at one address.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool gEcho = true;
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
}  // namespace

void Debug::Log(std::string_view message) {
  if (gEcho) {
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
  }
  for (LogCapture* c : Captures()) c->lines_.emplace_back(message);
}

void Debug::SetEcho(bool on) {
  gEcho = on;
}
bool Debug::echo() {
  return gEcho;
}

LogCapture::LogCapture() {
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::erase(Captures(), this);
}

bool LogCapture::Contains(std::string_view line) const {
  // Matches a whole line, not a part of one.
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
