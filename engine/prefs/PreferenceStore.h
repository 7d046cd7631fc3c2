#pragma once
// A file-backed store of 32-bit integers, 32-bit floats and strings under string
// keys. The file is one JSON object {"ints": {...}, "floats": {...}, "strings": {...}};
// floats that are not finite are written as the strings "Infinity", "-Infinity"
// and "NaN" so that they survive a round trip (JSON has no such numbers).
//
// Saving is crash-safe (see DurableFile). A file that cannot be read back is never
// overwritten in place: it is moved aside as <file>.corrupt-<UTC timestamp>, one
// log line says why, and the store starts empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // $XDG_DATA_HOME/driftwood/preferences.json, or ~/.local/share/driftwood/ when
  // XDG_DATA_HOME is unset or not absolute; a relative "preferences.json" when
  // neither is known.
  static std::filesystem::path DefaultPath();

  // Binds the store to `path` and loads it. A missing file is a fresh install: the
  // store starts empty, silently. Returns false when the file was corrupt or
  // unreadable (and has been moved aside).
  bool Open(const std::filesystem::path& path);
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
  bool Save() const;

  std::string ToJson() const;
  // Replaces the content from JSON text; on error returns false and names the
  // fault in `error`, leaving the content as it was.
  bool FromJson(std::string_view text, std::string& error);

 private:
  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
