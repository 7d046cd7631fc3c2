#pragma once
// A file-backed store of 32-bit integers, 32-bit floats and strings under string
// keys. The file is one JSON object {"ints": {...}, "floats": {...}, "strings": {...}};
// floats that are not finite are written as the strings "Infinity", "-Infinity"
// and "NaN" so that they survive a round trip (JSON has no such numbers).
//
// Saving is crash-safe (see DurableFile). A regular file that does not parse is
// never overwritten in place: it is moved aside as <file>.corrupt-<UTC timestamp>,
// one log line says why, and the store starts empty. Anything else that is wrong
// with the file (a folder or a device under its name, no permission to read it,
// another game holding it) refuses the file: nothing is renamed, and the caller
// stops with the reason.
//
// A symbolic link is followed: the store reads and replaces the file it points
// at. While a file is open the store holds an advisory lock on <file>.lock
// beside it, so a second game on the same file is refused instead of racing; a
// file that cannot be locked at all is refused too.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/device/FileLock.h"

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // $XDG_DATA_HOME/driftwood/preferences.json, or ~/.local/share/driftwood/ when
  // XDG_DATA_HOME is unset or not absolute; a relative "preferences.json" when
  // neither is known.
  static std::filesystem::path DefaultPath();

  enum class OpenResult {
    Ready,     // loaded, or a fresh install (no file yet: the store starts empty)
    SetAside,  // the file did not parse; it was moved aside and the store is empty
    Refused,   // see refusal(); the store is bound to no file and saves nothing
  };

  PreferenceStore() = default;
  PreferenceStore(PreferenceStore&&) = default;
  PreferenceStore& operator=(PreferenceStore&&) = default;

  // Binds the store to `path` and loads it, letting go of any file bound before.
  OpenResult Open(const std::filesystem::path& path);
  // Lets go of the file and its lock; the values stay readable, nothing more is saved.
  void Close();
  // Why the last Open refused its file; empty when it did not.
  const std::string& refusal() const { return refusal_; }
  // Where the last Open moved a file that did not parse; empty when it did not.
  const std::filesystem::path& keptAside() const { return keptAside_; }
  // The path as given to Open (empty when refused or never opened).
  const std::filesystem::path& path() const { return path_; }
  bool bound() const { return !path_.empty(); }

  // A key that is missing, or holds another type, reads as the default.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  // Writing replaces the key whatever type it held.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  size_t size() const { return values_.size(); }

  // Writes the whole store to its file, creating the folder if needed. Returns
  // false with a log line when it could not (the previous file is then intact);
  // a store bound to no file saves nothing and returns false.
  bool Save();
  // Why the latest Save failed; empty when it succeeded or none has run.
  const std::string& lastSaveError() const { return lastSaveError_; }

  std::string ToJson() const;
  // Replaces the content from JSON text; on error returns false and names the
  // fault in `error`, leaving the content as it was.
  bool FromJson(std::string_view text, std::string& error);

 private:
  std::filesystem::path path_;
  std::filesystem::path target_;  // path_ with its links followed: what is read and replaced
  FileLock lock_;
  std::string refusal_;
  std::filesystem::path keptAside_;
  std::string lastSaveError_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
