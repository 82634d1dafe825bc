/*
 * Offers path-based loading on top of AssetLoader and TemplateRegistry. Load hands the path to
 * AssetLoader, and LoadText and LoadJson turn the asset it returns into text or a JSON value.
 * LoadAllText lists a folder itself and reads its files directly, so providers and templates play
 * no part there.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"

#include <algorithm>
#include <system_error>

namespace engine {

std::shared_ptr<const Asset> Resources::Load(std::string_view path) { return AssetLoader::Load(path); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto asset = Load(path);
  if (asset == nullptr) {
    return std::nullopt;
  }
  // The other kinds all keep their content in `text`, so a JSON file gives its source as written.
  if (asset->kind == AssetKind::Template || asset->kind == AssetKind::Object) {
    Debug::LogWarning("Resource '" + std::string(path) + "' is not a text asset");
    return std::nullopt;
  }
  return asset->text;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto asset = Load(path);
  // AssetLoader has already logged the reason, so nothing is added here.
  if (asset == nullptr) {
    return std::nullopt;
  }
  if (asset->kind == AssetKind::Json) {
    return asset->json;
  }
  // JSON may sit in a file with another extension or come from a provider as text, so it is parsed
  // here on demand. Templates and objects fall through to the error below.
  if (asset->kind == AssetKind::Text || asset->kind == AssetKind::Bytes) {
    auto parsed = nlohmann::json::parse(asset->text, nullptr, false);
    if (!parsed.is_discarded()) {
      return parsed;
    }
  }
  Debug::LogError("Resource '" + std::string(path) + "' is not valid JSON");
  return std::nullopt;
}

std::vector<std::shared_ptr<const Asset>> Resources::LoadAllText(std::string_view folder) {
  std::vector<std::shared_ptr<const Asset>> assets;
  auto dir = AssetRoot::Resolve(folder);
  std::error_code error;
  // The has_value test must come first, as `*dir` needs a value. An unsafe folder therefore logs
  // twice: the error from Resolve, then this warning.
  if (!dir.has_value() || !std::filesystem::is_directory(*dir, error)) {
    Debug::LogWarning("Resource folder not found: '" + std::string(folder) + "'");
    return assets;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(*dir, error)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file(error) && (ext == ".txt" || ext == ".json" || ext == ".tsv")) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no defined order; sorting gives callers the same sequence on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // stem() drops the extension, so "a.json" and "a.txt" in "Tables" both get the key "Tables/a",
    // and both are returned.
    std::string key = std::string(folder) + "/" + file.stem().string();
    // A file that cannot be read or parsed is left out and the rest still load.
    if (auto asset = AssetLoader::LoadFile(file, key)) {
      assets.push_back(std::move(asset));
    }
  }
  return assets;
}

bool Resources::HasTemplate(std::string_view path) {
  // An unsafe path simply answers false here, without the error log that Instantiate writes.
  return AssetRoot::IsSafeRelativePath(path) && TemplateRegistry::Has(path);
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent, WorldPositionStays stays) {
  if (!AssetRoot::IsSafeRelativePath(path)) {
    Debug::LogError("Asset path refused (it must stay inside the assets folder): '" + std::string(path) + "'");
    return nullptr;
  }
  if (!TemplateRegistry::Has(path)) {
    Debug::LogError("No resource template at '" + std::string(path) + "'");
    return nullptr;
  }
  // Goes straight to the registry, so a provider that answers the same path has no say here,
  // unlike in Load.
  return TemplateRegistry::Instantiate(path, parent, stays);
}

} // namespace engine
