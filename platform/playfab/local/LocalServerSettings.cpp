/*
 * Picks the first usable base folder, adds the game's subfolder and returns the database path
 * inside it.
 */
#include "platform/playfab/local/LocalServerSettings.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::playfab {

std::string DefaultServerDatabasePath() {
  std::filesystem::path folder;
  // An empty variable counts as unset, so the search moves on to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] != '\0') {
    folder = data;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    folder = std::filesystem::path(home) / ".local" / "share";
  } else {
    folder = std::filesystem::temp_directory_path();
  }
  folder /= "Marivel";
  // This overload reports failure instead of throwing; the path is returned either way.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::Debug::LogError("[LocalServer] Could not create " + folder.string() + ": " + error.message());
  }
  return (folder / "backend.sqlite").string();
}

} // namespace platform::playfab
