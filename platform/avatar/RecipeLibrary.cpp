/*
 * Keeps the recipes and dancer looks in one shared Library, filled from the JSON asset at the
 * first lookup or from given text by LoadFrom. Both ways go through Parse, which skips entries it
 * can't place and reports failure only when the recipe list itself is absent. Lookups return
 * pointers into that Library, so they stay valid only until LoadFrom or Reset replaces it.
 */
#include "platform/avatar/RecipeLibrary.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace platform::avatar {
namespace {

constexpr const char* RECIPES_KEY = "Avatars/Recipes";

struct Library {
  // Means that loading was attempted, not that it succeeded.
  bool loaded = false;
  std::vector<AvatarRecipe> recipes;
  std::map<std::string, AvatarSettings, std::less<>> dancers;
};

Library& Get() {
  static Library library;
  return library;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> ParseColor(const nlohmann::json& value) {
  if (!value.is_string()) {
    return std::nullopt;
  }
  const std::string text = value.get<std::string>();
  // The length check also bounds the number to eight hex digits, so it fits in 32 bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    return std::nullopt;
  }
  unsigned long bits = 0;
  try {
    bits = std::stoul(text.substr(1), nullptr, 16);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (text.size() == 7) {
    // Six digits get a full alpha byte appended, so both forms share one layout. "#ff8000" becomes
    // 0xff8000ff, which gives red 1, green 128 / 255 (about 0.50), blue 0 and alpha 1.
    bits = (bits << 8) | 0xffU;
  }
  auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255.0f; };
  return engine::Color(channel(24), channel(16), channel(8), channel(0));
}

// Returns false before anything is added to `out`; once the recipe list is found, a bad entry
// costs only itself.
bool Parse(const nlohmann::json& root, Library& out) {
  if (!root.is_object() || !root.contains("recipes") || !root["recipes"].is_array()) {
    return false;
  }
  for (const auto& entry : root["recipes"]) {
    if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string()) {
      engine::Debug::LogWarning("A recipe without a name was skipped");
      continue;
    }
    AvatarRecipe recipe;
    recipe.name = entry["name"].get<std::string>();
    recipe.race = entry.value("race", std::string());
    recipe.style = entry.value("style", std::string());
    const auto slot = SlotFromName(entry.value("slot", std::string()));
    if (!slot) {
      engine::Debug::LogWarning("Recipe " + recipe.name + " has no known slot; skipped");
      continue;
    }
    recipe.slot = *slot;
    recipe.primary = ParseColor(entry.value("primary", nlohmann::json())).value_or(engine::Color::White());
    // Without a readable trim colour the piece is trimmed in its main colour, which is itself
    // white when missing.
    recipe.secondary = ParseColor(entry.value("secondary", nlohmann::json())).value_or(recipe.primary);
    out.recipes.push_back(std::move(recipe));
  }
  if (root.contains("dancers") && root["dancers"].is_object()) {
    for (const auto& [key, entry] : root["dancers"].items()) {
      if (!entry.is_object()) {
        continue;
      }
      AvatarSettings settings;
      settings.race = entry.value("race", std::string());
      const nlohmann::json recipes = entry.value("recipes", nlohmann::json::array());
      for (const auto& recipe : recipes) {
        if (recipe.is_string()) {
          settings.recipes.push_back(recipe.get<std::string>());
        }
      }
      const nlohmann::json colors = entry.value("colors", nlohmann::json::object());
      for (const auto& [name, color] : colors.items()) {
        // An unreadable colour is left out rather than replaced, so whoever applies the look can
        // tell it was not given.
        if (const auto parsed = ParseColor(color)) {
          settings.colors[name] = *parsed;
        }
      }
      out.dancers[key] = std::move(settings);
    }
  }
  return true;
}

const Library& Loaded() {
  Library& library = Get();
  if (!library.loaded) {
    // Set before reading, so a failed load is not tried and logged again at every lookup; Reset
    // clears it and allows another attempt.
    library.loaded = true;
    const auto asset = engine::AssetLoader::Load(RECIPES_KEY);
    if (asset == nullptr || asset->kind != engine::AssetKind::Json || !Parse(asset->json, library)) {
      engine::Debug::LogError(std::string("The avatar recipes could not be read from ") + RECIPES_KEY);
      library.recipes.clear();
      library.dancers.clear();
    }
  }
  return library;
}

[[maybe_unused]] const bool RESET = engine::StaticResets::Register("RecipeLibrary", &RecipeLibrary::Reset);

} // namespace

const AvatarRecipe* RecipeLibrary::Find(std::string_view name) {
  // With duplicate names the earlier entry in the file wins.
  for (const AvatarRecipe& recipe : Loaded().recipes) {
    if (recipe.name == name) {
      return &recipe;
    }
  }
  return nullptr;
}

std::vector<const AvatarRecipe*> RecipeLibrary::ForRace(std::string_view race) {
  std::vector<const AvatarRecipe*> result;
  for (const AvatarRecipe& recipe : Loaded().recipes) {
    if (recipe.race == race) {
      result.push_back(&recipe);
    }
  }
  return result;
}

const AvatarSettings* RecipeLibrary::Settings(std::string_view viewKey) {
  const auto& dancers = Loaded().dancers;
  const auto found = dancers.find(viewKey);
  return found != dancers.end() ? &found->second : nullptr;
}

bool RecipeLibrary::LoadFrom(std::string_view jsonText) {
  // Parsing goes into a separate Library, so text that is refused leaves the current content
  // untouched. Marking it loaded keeps the next lookup from reading the asset on top of it.
  Library parsed;
  parsed.loaded = true;
  // The last argument turns off exceptions for malformed text; the result is then a discarded
  // value, tested below.
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !Parse(root, parsed)) {
    engine::Debug::LogError("Not an avatar recipe file");
    return false;
  }
  Get() = std::move(parsed);
  return true;
}

void RecipeLibrary::Reset() { Get() = Library{}; }

} // namespace platform::avatar
