/*
 * Keeps int, float and string preferences in one in-memory map and carries them to and from a JSON
 * file. Open locks and reads the file, and ends bound to it, refused, or with an unusable file put
 * aside. Getters, setters and deletes touch memory only; Save writes the whole map, and only while
 * a path is bound.
 */
#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/device/DurableFile.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

// JSON has no literal for NaN or infinity, so they travel as strings. Widening to double is exact,
// so a finite float reads back unchanged.
json FloatToJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(v);
}

// Integers count as numbers too, so 3 loads as 3.0f. Strings must match one of three exact
// spellings; on failure out is left as it was.
bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    const double d = j.get<double>();
    // A double beyond the float range is not something this store wrote.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return false;
    out = static_cast<float>(d);
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN")
      out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "Infinity")
      out = std::numeric_limits<float>::infinity();
    else if (s == "-Infinity")
      out = -std::numeric_limits<float>::infinity();
    else
      return false;
    return true;
  }
  return false;
}

// UTC without colons, so the text can stand in a file name on Windows too. It takes 16 characters
// plus the terminator, within the buffer.
std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
#if defined(_WIN32)
  // The Windows function takes the destination first, the POSIX one takes it last.
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

// Moves a bad file out of the way without ever overwriting an earlier one.
std::filesystem::path SetAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".corrupt-" + Timestamp();
  std::error_code ec;
  // The first try has no number; if that name is taken, "-1", "-2" and so on are appended. An
  // error from exists counts as "not there", which ends the loop and leaves the outcome to the
  // rename.
  for (int i = 1; std::filesystem::exists(aside, ec); ++i) {
    aside = path;
    aside += ".corrupt-" + Timestamp() + "-" + std::to_string(i);
  }
  // An empty path tells Open that the file is still in its old place.
  if (!DurableFile::Rename(path, aside)) return {};
  return aside;
}

}  // namespace

// A relative XDG_DATA_HOME is ignored and HOME is tried next. With neither usable, the file name
// is relative to the working directory.
std::filesystem::path PreferenceStore::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "driftwood" / "preferences.json";
  const char* home = std::getenv("HOME");
  if (home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "driftwood" / "preferences.json";
  return "preferences.json";
}

// Values from an earlier Open are dropped, saved or not. Any refusal leaves the store empty and
// unbound, since the paths are set only after the lock and the second read succeed.
PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& path) {
  // Releasing the old lock first keeps a second Open of the same file from meeting this store's
  // own lock.
  Close();
  refusal_.clear();
  keptAside_.clear();
  values_.clear();

  // Locking, reading and saving all use the resolved target, so two links to one file share one
  // lock; messages keep the path the caller gave.
  const std::filesystem::path target = DurableFile::FollowLinks(path);
  const auto refuse = [&](std::string why) {
    lock_.Release();
    refusal_ = "preferences file " + path.string() + ": " + std::move(why);
    return OpenResult::Refused;
  };

  // Look at what is there before making anything beside it.
  std::string text, problem;
  DurableFile::ReadResult read = DurableFile::Read(target, text, problem);
  if (read == DurableFile::ReadResult::NotRegular || read == DurableFile::ReadResult::Denied ||
      read == DurableFile::ReadResult::Failed) {
    return refuse(problem);
  }

  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // The lock has its own name because the preferences file itself may be renamed by SetAside.
  std::filesystem::path lockFile = target;
  lockFile += ".lock";
  std::string lockError;
  switch (lock_.Acquire(lockFile, lockError)) {
    case FileLock::Result::Busy:
      return refuse("in use by another running game (" + lockFile.string() + " is locked)");
    case FileLock::Result::Unavailable:
      // Unlocked, a second game could play beside this one and lose its progress.
      return refuse("cannot be locked against a second running game (" + lockError + ")");
    case FileLock::Result::Locked:
      // Only the holder of the lock may clear what killed saves left behind.
      DurableFile::RemoveLeftovers(target);
      // The first look came before the lock: another game may have saved since.
      read = DurableFile::Read(target, text, problem);
      if (read != DurableFile::ReadResult::Ok && read != DurableFile::ReadResult::Missing) {
        return refuse(problem);
      }
      break;
  }

  path_ = path;
  target_ = target;
  // A missing file is a normal first run: the store is bound and empty, and the file appears with
  // the first successful Save.
  if (read == DurableFile::ReadResult::Missing) return OpenResult::Ready;
  // On failure FromJson leaves the map alone, so it is still empty from the clear above.
  if (FromJson(text, problem)) return OpenResult::Ready;

  const std::filesystem::path aside = SetAside(target);
  if (aside.empty()) {
    // Kept where it is; the store stays unbound so no save can overwrite it.
    Debug::Log("Preferences file " + path.string() + " is unusable (" + problem +
               ") and could not be moved aside; starting with empty preferences that will not "
               "be saved");
    path_.clear();
    target_.clear();
    lock_.Release();
  } else {
    // The store stays bound and locked here, so the next Save writes a new file at the old name.
    keptAside_ = aside;
    Debug::Log("Preferences file " + path.string() + " is unusable (" + problem + "); kept as " +
               aside.string() + ", starting with empty preferences");
  }
  return OpenResult::SetAside;
}

// Does not save. Values stay readable in memory, but Save fails until another Open binds a file.
void PreferenceStore::Close() {
  lock_.Release();
  path_.clear();
  target_.clear();
}

// There is no conversion between types: a key last set with SetFloat returns def here, just like a
// missing key.
int32_t PreferenceStore::GetInt(std::string_view key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

// Replaces whatever the key held, even of another type. A key therefore has one value and lands in
// one section of the file, as FromJson demands.
void PreferenceStore::SetInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}
bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}
// Looks the key up first because find accepts a string_view without building a string; a missing
// key is ignored.
void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}
void PreferenceStore::DeleteAll() {
  values_.clear();
}

// The section records the type, so an int 1 and a float 1 stay distinct after loading. All three
// sections are written even when empty.
std::string PreferenceStore::ToJson() const {
  json ints = json::object(), floats = json::object(), strings = json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      ints[key] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      floats[key] = FloatToJson(*f);
    else
      strings[key] = std::get<std::string>(value);
  }
  json root = {
      {"ints", std::move(ints)}, {"floats", std::move(floats)}, {"strings", std::move(strings)}};
  // Invalid UTF-8 in a string key or value is replaced rather than refused, so a
  // save never fails half way.
  return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

// Fills a separate map and moves it into values_ only after every entry passes, so one bad entry
// rejects the whole file and changes nothing. The error text ends up in Open's log message.
bool PreferenceStore::FromJson(std::string_view text, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = "the top level is not an object";
    return false;
  }
  std::map<std::string, Value, std::less<>> loaded;
  for (const auto& [section, entries] : root.items()) {
    if (section != "ints" && section != "floats" && section != "strings") {
      error = "unknown section \"" + section + "\"";
      return false;
    }
    if (!entries.is_object()) {
      error = "\"" + section + "\" is not an object";
      return false;
    }
    for (const auto& [key, value] : entries.items()) {
      // Catches the same key in different sections; repeats inside one section were already merged
      // by the parser.
      if (loaded.count(key)) {
        error = "key \"" + key + "\" appears in two sections";
        return false;
      }
      if (section == "ints") {
        // Unsigned is tested first because is_number_integer is true for it as well. Comparing as
        // uint64_t keeps huge values from wrapping: 3000000000 exceeds 2147483647 and fails, -5
        // takes the signed branch, and 1.0 is no integer and fails.
        const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= INT32_MAX
                          : value.is_number_integer() ? value.get<int64_t>() >= INT32_MIN &&
                                                            value.get<int64_t>() <= INT32_MAX
                                                      : false;
        if (!fits) {
          error = "ints/\"" + key + "\" is not a 32-bit integer";
          return false;
        }
        loaded.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
      } else if (section == "floats") {
        float f = 0.0f;
        if (!FloatFromJson(value, f)) {
          error = "floats/\"" + key + "\" is not a 32-bit float";
          return false;
        }
        loaded.emplace(key, f);
      } else {
        if (!value.is_string()) {
          error = "strings/\"" + key + "\" is not a string";
          return false;
        }
        loaded.emplace(key, value.get<std::string>());
      }
    }
  }
  values_ = std::move(loaded);
  return true;
}

// Writes the full map each time, not just changes. On failure the values stay in memory and
// lastSaveError_ holds the reason until a later Save succeeds.
bool PreferenceStore::Save() {
  if (path_.empty()) {
    lastSaveError_ = "no preferences file is open";
    Debug::Log("Preferences not saved: " + lastSaveError_);
    return false;
  }
  std::error_code ec;
  // The directory may have been removed since Open made it.
  if (target_.has_parent_path()) std::filesystem::create_directories(target_.parent_path(), ec);
  std::string error;
  if (!DurableFile::Replace(target_, ToJson(), error)) {
    lastSaveError_ = error;
    Debug::Log("Preferences not saved: " + error);
    return false;
  }
  lastSaveError_.clear();
  return true;
}

}  // namespace engine
