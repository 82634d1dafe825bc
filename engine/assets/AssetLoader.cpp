/*
 * Turns a key into a loaded asset. Load checks the key, then asks the providers, the template
 * registry and the disk, and the first one to answer ends the search. On the disk path FindFile
 * picks the file and LoadFile reads it whole and parses JSON. No state is kept here, so a repeated
 * load reads the file again.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/AssetProviders.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The match is case-sensitive and sees just the last extension: "a.json.txt" is Text, and "A.JSON"
// is Bytes, so it is not parsed.
AssetKind KindFor(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json") {
    return AssetKind::Json;
  }
  if (ext == ".txt" || ext == ".tsv" || ext == ".csv" || ext == ".md") {
    return AssetKind::Text;
  }
  return AssetKind::Bytes;
}

// The error_code overload makes a missing or unreachable path answer false instead of throwing.
bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

} // namespace

std::optional<std::filesystem::path> AssetLoader::FindFile(std::string_view path) {
  auto base = AssetRoot::Resolve(path);
  if (!base.has_value()) {
    return std::nullopt;
  }
  if (IsRegularFile(*base)) {
    return base;
  }
  static constexpr std::array<const char*, 3> extensions{".json", ".txt", ".tsv"};
  for (const char* ext : extensions) {
    std::filesystem::path candidate = *base;
    // Appends to the whole name, so "map.v2" becomes "map.v2.json"; replace_extension would give
    // "map.json".
    candidate += ext;
    if (IsRegularFile(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::shared_ptr<const Asset> AssetLoader::LoadFile(const std::filesystem::path& file, std::string_view key) {
  // Binary mode keeps the bytes as stored, without newline translation, which Bytes assets depend
  // on.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("Asset file could not be read: '" + file.string() + "'");
    return nullptr;
  }
  std::ostringstream content;
  content << in.rdbuf();
  auto asset = std::make_shared<Asset>();
  asset->key = std::string(key);
  asset->kind = KindFor(file);
  asset->text = content.str();
  if (asset->kind == AssetKind::Json) {
    // With exceptions switched off by the last argument, bad input comes back as a discarded
    // value. An empty file ends up there too.
    asset->json = nlohmann::json::parse(asset->text, nullptr, false);
    if (asset->json.is_discarded()) {
      Debug::LogError("Asset '" + std::string(key) + "' is not valid JSON: '" + file.string() + "'");
      return nullptr;
    }
  }
  return asset;
}

std::shared_ptr<const Asset> AssetLoader::Load(std::string_view key, LogMissing logMissing) {
  // Resolve checks the path again for files, but providers and templates are asked before that, so
  // the key has to pass here first.
  if (!AssetRoot::IsSafeRelativePath(key)) {
    Debug::LogError("Asset path refused (it must stay inside the assets folder): '" + std::string(key) + "'");
    return nullptr;
  }
  if (auto provided = AssetProviders::Load(key)) {
    return provided;
  }
  if (TemplateRegistry::Has(key)) {
    // Carries just the name; nothing is instantiated by loading a template.
    auto asset = std::make_shared<Asset>();
    asset->kind = AssetKind::Template;
    asset->key = std::string(key);
    asset->templateName = std::string(key);
    return asset;
  }
  if (auto file = FindFile(key)) {
    return LoadFile(*file, key);
  }
  if (logMissing == LogMissing::Yes) {
    Debug::LogWarning("Asset not found: '" + std::string(key) + "'");
  }
  return nullptr;
}

} // namespace engine
