#pragma once

#include "engine/math/Color.h"
#include "platform/avatar/AvatarRecipe.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::avatar {

// How one dancer looks before anything is bought: its race, the recipes it wears and its shared
// colours ("SkinColorTint", "HairColor", ...).
struct AvatarSettings {
  std::string race;
  std::vector<std::string> recipes;
  std::map<std::string, engine::Color, std::less<>> colors;
};

// The recipes and dancer looks the game ships (assets/Avatars/Recipes.json), read on first use.
// A file that cannot be read is logged once and leaves the library empty: avatars then stand
// undressed instead of failing.
class RecipeLibrary {
public:
  RecipeLibrary() = delete;

  static const AvatarRecipe* Find(std::string_view name);
  // Every recipe made for the race, in file order.
  static std::vector<const AvatarRecipe*> ForRace(std::string_view race);
  // The look of a dancer's view key ("Dancers/Mira"); null when the file has none for it.
  static const AvatarSettings* Settings(std::string_view viewKey);
  // Replaces the library with the given JSON text (what the file holds); false, logged, when it
  // is not a recipe file.
  static bool LoadFrom(std::string_view jsonText);
  static void Reset();
};

} // namespace platform::avatar
