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
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR)) {
    // A lock file left by another user (a run under sudo), a folder under its
    // name, or a read-only disk: flock needs no write access, so lock what is there.
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT && lockFile.has_parent_path()) {
      // A folder where no lock file can be made: every game there locks the folder.
      fd = ::open(lockFile.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
  }
  if (fd < 0) {
    // A link (dangling or not) is never followed: it could lock a file elsewhere
    // that other games do not look at.
    error =
        lockFile.string() + ": " + (errno == ELOOP ? "is a symbolic link" : std::strerror(errno));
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
