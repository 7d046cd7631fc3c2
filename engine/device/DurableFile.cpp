#include "engine/device/DurableFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#if defined(__EMSCRIPTEN__)
#include <cstddef>
// web/library.js: mirrors a replaced file into the browser's storage, which the
// page's file system is restored from at the next start; 0 when refused.
extern "C" int driftwood_persist_file(const char* path, const char* data, size_t size);
extern "C" int driftwood_rename_file(const char* from, const char* to);
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

std::string Describe(const std::filesystem::path& path, const char* step) {
  return path.string() + ": " + step + " failed: " + std::strerror(errno);
}

#if !defined(__EMSCRIPTEN__)
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
#endif

constexpr const char* kTempMark = ".tmp-";

#if !defined(__EMSCRIPTEN__)
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

DurableFile::ReadResult FromErrno(int why) {
  if (why == ENOENT) return DurableFile::ReadResult::Missing;
  if (why == EACCES || why == EPERM) return DurableFile::ReadResult::Denied;
  return DurableFile::ReadResult::Failed;
}
#endif

// <file>.tmp-<process>-<n>: unique among processes and among the replaces of one.
std::filesystem::path TempName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
#if defined(__EMSCRIPTEN__)
  const long process = 0;
#else
  const long process = static_cast<long>(::getpid());
#endif
  temp += kTempMark + std::to_string(process) + "-" + std::to_string(counter++);
  return temp;
}

}  // namespace

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& path, std::string& text,
                                          std::string& error) {
  text.clear();
#if defined(__EMSCRIPTEN__)
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return ReadResult::Missing;
  if (!std::filesystem::is_regular_file(status)) {
    error = path.string() + " is not a regular file";
    return ReadResult::NotRegular;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be opened";
    return ReadResult::Failed;
  }
  text.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    error = path.string() + ": cannot be read";
    return ReadResult::Failed;
  }
  return ReadResult::Ok;
#else
  // Look before opening: opening a device can have effects of its own, and a
  // pipe would block.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int why = errno;
    error = Describe(path, "stat");
    return FromErrno(why);
  }
  if (!S_ISREG(st.st_mode)) {
    error = path.string() + " is " + KindOf(st.st_mode) + ", not a regular file";
    return ReadResult::NotRegular;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int why = errno;
    error = Describe(path, "open");
    return FromErrno(why);
  }
  // It may have been swapped between the look and the open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path.string() + " is not a regular file";
    return ReadResult::NotRegular;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int why = errno;
      error = Describe(path, "read");
      ::close(fd);
      return why == EACCES || why == EPERM ? ReadResult::Denied : ReadResult::Failed;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Ok;
#endif
}

std::filesystem::path DurableFile::FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  // The kernel's own limit on links in a row.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return path;
}

bool DurableFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) return false;
#if defined(__EMSCRIPTEN__)
  return driftwood_rename_file(from.c_str(), to.c_str()) != 0;
#else
  return true;
#endif
}

void DurableFile::RemoveLeftovers(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = path.filename().string() + kTempMark;
  // The one fixed temporary name of earlier versions.
  const std::string older = path.filename().string() + ".tmp";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kindError;
    if ((name.starts_with(prefix) || name == older) && it->is_regular_file(kindError)) {
      std::filesystem::remove(it->path(), kindError);
    }
  }
}

bool DurableFile::Replace(const std::filesystem::path& path, std::string_view data,
                          std::string& error) {
  std::filesystem::path temp = TempName(path);
#if defined(__EMSCRIPTEN__)
  // The browser's file system has no sync step; the rename still keeps a reader
  // from ever seeing half a file.
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      error = Describe(temp, "write");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = path.string() + ": rename failed: " + ec.message();
    return false;
  }
  // The page's file system lives in memory; the browser's storage keeps it.
  if (!driftwood_persist_file(path.c_str(), data.data(), data.size())) {
    error = path.string() + ": the browser's storage did not keep it (full or turned off)";
    return false;
  }
  return true;
#else
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // A name left by a killed process whose id came round again.
  for (int tries = 0; fd < 0 && errno == EEXIST && tries < 100; ++tries) {
    temp = TempName(path);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    error = Describe(temp, "open");
    return false;
  }
  // The new file takes the mode of the one it replaces (a player's 0600 stays private).
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
    error = Describe(temp, "chmod");
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (!WriteAll(fd, data)) {
    error = Describe(temp, "write");
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // Without this the rename can reach the disk before the data does, and a
  // power cut would leave an empty file under the real name.
  if (::fsync(fd) != 0) {
    error = Describe(temp, "fsync");
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    error = Describe(temp, "close");
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe(path, "rename");
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder; flush it so it survives a power cut.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
#endif
}

}  // namespace engine
