#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Built-in resources by path, loaded synchronously: provider assets, templates registered under
// their resource path ("Dialogs/<ClassName>", "Abilities/<type>") and the files of the shipped
// assets folder (AssetRoot). Paths use '/' and may leave out the file extension. A missing or
// unsafe path gives nullptr / nullopt with a log line. Main thread only; nothing is cached.
class Resources {
public:
  static std::shared_ptr<const Asset> Load(std::string_view path);
  // The text of a file (or a provider's text asset); nullopt when there is none.
  static std::optional<std::string> LoadText(std::string_view path);
  // A .json file parsed; nullopt when missing or not valid JSON.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // Every text or JSON file directly inside `folder`, by file name, keys "folder/name" without the
  // extension. Empty (with a warning) for a missing folder.
  static std::vector<std::shared_ptr<const Asset>> LoadAllText(std::string_view folder);

  // Whether a template is registered under this resource path.
  static bool HasTemplate(std::string_view path);
  // Instantiates the template at `path` (TemplateRegistry rules: woken inside the call, named
  // path + "(Clone)"); nullptr with an error log when none is registered there.
  static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                                 WorldPositionStays stays = WorldPositionStays::No);
  // The copy's component T; nullptr when there is no template or the copy has no T.
  template <typename T>
  static T* Instantiate(std::string_view path, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(path, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
  }
};

} // namespace engine
