/*
 * Hands the effect name and parent straight to the template registry and returns its result
 * unchanged.
 */
#include "hud/markers/EffectSpawner.h"

#include "engine/core/TemplateRegistry.h"

namespace Marivel::GUI {

engine::GameObject* EffectSpawner::Spawn(std::string_view effect, engine::GameObject* parent) {
  return engine::TemplateRegistry::Instantiate(effect, parent);
}

} // namespace Marivel::GUI
