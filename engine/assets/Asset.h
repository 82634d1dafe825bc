#pragma once

#include <nlohmann/json.hpp>

#include <any>
#include <string>

namespace engine {

// What an asset file or a provider delivered.
enum class AssetKind {
  Text,     // a text file (.txt, .tsv, .csv, .md)
  Json,     // a .json file, parsed into `json`; `text` keeps the file as it was
  Bytes,    // any other file (sprites, sounds), its bytes in `text`
  Template, // a registered template; instantiate it through TemplateRegistry with `templateName`
  Object    // something a provider made (a sprite record, an audio clip), held in `payload`
};

// One loaded asset. Loaded assets are shared and never changed after loading.
struct Asset {
  AssetKind kind = AssetKind::Text;
  std::string key;
  std::string text;
  nlohmann::json json;
  std::string templateName;
  std::any payload;

  // The provider's payload as T, or nullptr when it holds something else (or nothing).
  template <typename T>
  const T* Get() const {
    return std::any_cast<T>(&payload);
  }
};

} // namespace engine
