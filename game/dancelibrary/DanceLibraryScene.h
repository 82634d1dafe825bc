#pragma once

namespace engine {
class Scene;
}

namespace Marivel::Game {

// The dance library scene ("DanceLibrary"): the list of moves with their screenshots, and a move's
// page with its text and the two preview dancers performing it.
class DanceLibraryScene {
public:
  DanceLibraryScene() = delete;

  static constexpr const char* ITEM_TEMPLATE = "DanceLibrary/MoveItem";
  // The preview dancers: a female and a male dancer of the catalog.
  static constexpr const char* FEMALE_DANCER = "1001";
  static constexpr const char* MALE_DANCER = "1002";

  static void Register();
  static void RegisterTemplates();
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game
