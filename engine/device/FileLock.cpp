#include "engine/device/FileLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::Result FileLock::Acquire(const std::filesystem::path& lockFile, std::string& error) {
  Release();
#if defined(__EMSCRIPTEN__)
  // One tab, one game: the browser's file system has no second process.
  (void)lockFile;
  (void)error;
  fd_ = 0;
  return Result::Locked;
#else
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = lockFile.string() + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  // flock, not fcntl: an fcntl lock would be dropped when any other descriptor
  // of the process on the same file is closed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    error = lockFile.string() + ": " + std::strerror(why);
    return why == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
  }
  fd_ = fd;
  return Result::Locked;
#endif
}

void FileLock::Release() {
  if (fd_ < 0) return;
#if !defined(__EMSCRIPTEN__)
  ::close(fd_);  // closing the last descriptor drops the lock
#endif
  fd_ = -1;
}

}  // namespace engine
