#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Marivel::GUI {

// Copies of particle-effect templates for the marker views.
class EffectSpawner {
public:
  EffectSpawner() = delete;
  // A copy of the template as a child of `parent` (local pose of the template); null (logged by
  // the registry) for an unknown template.
  static engine::GameObject* Spawn(std::string_view effect, engine::GameObject* parent);
};

} // namespace Marivel::GUI
