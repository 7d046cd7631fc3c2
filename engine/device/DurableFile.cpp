#include "engine/device/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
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

}  // namespace

bool DurableFile::Replace(const std::filesystem::path& path, std::string_view data,
                          std::string& error) {
  std::filesystem::path temp = path;
  temp += ".tmp";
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
  return true;
#else
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe(temp, "open");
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
