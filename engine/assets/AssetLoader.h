#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// Finds what a key or resource path names, in this order: a provider, a registered template of
// that exact name, then a file under the assets root (the path as given, else with ".json",
// ".txt" or ".tsv" added, so "TablesDatabase" finds "TablesDatabase.json"). Unsafe paths are
// refused with an error log. Synchronous; Resources and Addressables build on it.
class AssetLoader {
public:
  // nullptr when nothing answers; `logMissing` decides whether that is worth a warning.
  enum class LogMissing { No, Yes };
  static std::shared_ptr<const Asset> Load(std::string_view key, LogMissing logMissing = LogMissing::Yes);
  // The file a path names under the root (extension rules above), or nullopt.
  static std::optional<std::filesystem::path> FindFile(std::string_view path);
  // Reads one file as an asset with `key`; nullptr (logged) when unreadable or bad JSON.
  static std::shared_ptr<const Asset> LoadFile(const std::filesystem::path& file, std::string_view key);
};

} // namespace engine
