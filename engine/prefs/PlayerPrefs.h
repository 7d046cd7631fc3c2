#pragma once
// The game's preferences store: one process-wide PreferenceStore. Until Open binds
// it to a file (the app does so at start-up with --prefs or the default path) it
// holds values in memory only and Save reports that nothing was written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static PreferenceStore::OpenResult Open(const std::filesystem::path& path) {
    return store().Open(path);
  }

  static int32_t GetInt(std::string_view key, int32_t def = 0) { return store().GetInt(key, def); }
  static void SetInt(std::string_view key, int32_t value) { store().SetInt(key, value); }
  static float GetFloat(std::string_view key, float def = 0.0f) {
    return store().GetFloat(key, def);
  }
  static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
  static std::string GetString(std::string_view key, std::string_view def = "") {
    return store().GetString(key, def);
  }
  static void SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
  }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static bool Save() { return store().Save(); }

  static PreferenceStore& store();
  // Forgets the file and every value (tests start from a clean store).
  static void Reset();
};

}  // namespace engine
