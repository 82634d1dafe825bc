#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder that shipped assets are read from, and the one gate every asset path goes through.
// Default: $MARIVEL_ASSETS; else <source>/assets, from the compile-time MARIVEL_SOURCE_DIR or the
// environment variable of that name; else "assets" below the working folder.
class AssetRoot {
public:
  static std::filesystem::path Get();
  static void Set(std::filesystem::path root);
  static std::filesystem::path Default();

  // True for a relative path made of plain names joined by '/': no empty name, no "." or "..",
  // no leading '/', no backslash, no drive letter, no control characters. Keys and resource paths
  // come from data files and server answers, so they must never reach outside the root.
  static bool IsSafeRelativePath(std::string_view path);
  // The file under the root for a safe path; nullopt (and an error log) for an unsafe one.
  static std::optional<std::filesystem::path> Resolve(std::string_view path);

  static void Reset();
};

} // namespace engine
