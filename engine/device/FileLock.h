#pragma once
// An advisory lock on a lock file, held until Release or destruction. Two
// holders of one lock file exclude each other even inside one process, so two
// games on one preferences file cannot race their saves. The lock file itself is
// left in place: removing it would let a third process lock a new file while the
// first still holds the old one. A lock file this user cannot write (another
// user's, a folder under its name) is locked read-only, and where none can be
// made the folder is locked; a link under its name is refused, never followed.

#include <filesystem>
#include <string>

namespace engine {

class FileLock {
 public:
  enum class Result {
    Locked,       // held now
    Busy,         // another holder has it
    Unavailable,  // nothing could be locked (a link under the name, a missing folder, ...)
  };

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock without waiting, releasing any lock held before. `error` says
  // why for Busy and Unavailable.
  Result Acquire(const std::filesystem::path& lockFile, std::string& error);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
