#pragma once

namespace engine {
class Scene;
class GameObject;
} // namespace engine

namespace Marivel::GUI {
class LockableButton;
}

namespace Marivel::Game {

// The hub: the city at night behind the mode buttons, the top bar, and the side buttons for
// quests, daily rewards, friends, the name and the settings.
class MainMenuScene {
public:
  MainMenuScene() = delete;
  static void Build(engine::Scene& scene);
  // A mode button with its lock, the level hint and the lock's name tag.
  static GUI::LockableButton* BuildLockableButton(engine::GameObject& parent, const char* name, float x, float y,
                                                  float width, float height, const char* captionKey, const char* icon);
};

} // namespace Marivel::Game
