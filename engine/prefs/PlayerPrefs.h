#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The key-value preferences store: string, int and float values by key, kept in one file
// ("prefs.json") in the user's data folder. Values live in memory after the first access; Save
// writes the file atomically (temporary file in the same folder, fsync, rename over the old
// one), so a crash mid-write leaves the previous file whole. A missing file starts empty; an
// unreadable one is logged, kept aside as "prefs.json.corrupt" and the store starts empty.
// A key holds one value of one type; getting it as another type gives the default.
// Main thread only.
class PlayerPrefs {
public:
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the file when something changed since the last write. False, with an error log, when
  // it could not; the old file is then untouched and the values stay in memory.
  static bool Save();

  // The folder of the file: by default $XDG_DATA_HOME/marivel, else ~/.local/share/marivel.
  // Setting it drops unsaved changes; the file there is read on the next access.
  static void SetDataFolder(const std::filesystem::path& folder);
  static std::filesystem::path DataFolder();
  static std::filesystem::path DefaultDataFolder();
  static std::filesystem::path FilePath();

  // For tests of crash safety: the next saves stop after writing this many bytes of the
  // temporary file and return false, as if the process died there. nullopt turns it off.
  static void SimulateCrashDuringSave(std::optional<std::size_t> bytesWritten);
};

} // namespace engine
