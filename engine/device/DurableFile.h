#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old
// content or the new one, never a torn mix: the data goes to a temporary file
// beside the target, is flushed to the disk, then renamed over the target, and
// the folder entry is flushed too.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
 public:
  // Returns false and fills `error` (naming the file and the failing step) when
  // the file could not be written; the old content is then untouched.
  static bool Replace(const std::filesystem::path& path, std::string_view data, std::string& error);
};

}  // namespace engine
