#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old
// content or the new one, never a torn mix: the data goes to a temporary file
// beside the target, is flushed to the disk, then renamed over the target, and
// the folder entry is flushed too. Each replace has a temporary file of its own,
// so two writers never share one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
 public:
  enum class ReadResult {
    Ok,
    Missing,     // nothing under that name
    NotRegular,  // a folder, a device, a pipe, a socket
    Denied,      // no permission to read it (or to look in its folder)
    Failed,      // any other error
  };

  // Reads a whole regular file. Never opens anything else, so naming a device
  // or a pipe cannot block or touch it. `error` names the file and the fault for
  // every result but Ok and Missing.
  static ReadResult Read(const std::filesystem::path& path, std::string& text, std::string& error);

  // The file `path` stands for once symbolic links in its last part are followed
  // (a link to a link too; relative targets count from the link's folder). A path
  // that is no link, or a loop of links, comes back unchanged.
  static std::filesystem::path FollowLinks(const std::filesystem::path& path);

  // Returns false and fills `error` (naming the file and the failing step) when
  // the file could not be written; the old content is then untouched.
  static bool Replace(const std::filesystem::path& path, std::string_view data, std::string& error);

  // Renames `from` to `to` (a file moved aside). In the browser the copy kept in
  // its storage moves too, so what was set aside outlives the page.
  static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // Deletes temporary files that replaces of `path` killed before their rename
  // left behind. Only for a caller that knows no other writer is at work.
  static void RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
