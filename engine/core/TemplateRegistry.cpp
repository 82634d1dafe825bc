/*
 * Stores builders by name and runs one on a fresh object to make an instance. Instantiate builds
 * under World's construction mode and wakes the result only when no outer construction is open.
 */
#include "engine/core/TemplateRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, TemplateRegistry::Builder, std::less<>>& Templates() {
  static std::map<std::string, TemplateRegistry::Builder, std::less<>> templates;
  return templates;
}
} // namespace

void TemplateRegistry::Register(std::string name, Builder builder) {
  // Registering a known name replaces its builder.
  Templates()[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view name) { return Templates().find(name) != Templates().end(); }

void TemplateRegistry::Unregister(std::string_view name) {
  auto it = Templates().find(name);
  if (it != Templates().end()) {
    Templates().erase(it);
  }
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, GameObject* parent, WorldPositionStays stays) {
  auto it = Templates().find(name);
  if (it == Templates().end()) {
    Debug::LogError("Template '" + std::string(name) + "' doesn't exist");
    return nullptr;
  }
  // Copied so the builder may unregister or replace its own template while it runs.
  Builder builder = it->second;
  World::BeginConstruction();
  GameObject* root = GameObject::Create(std::string(name) + "(Clone)", parent);
  SafeInvoke("template builder", [&] { builder(*root); });
  // The pose the builder wrote is taken as a world pose: local (1,0,0) under an unrotated,
  // unscaled parent at (10,0,0) ends at world (1,0,0), not (11,0,0).
  if (stays == WorldPositionStays::Yes && parent != nullptr) {
    Transform* t = root->transform();
    Vector3 worldPosition = t->LocalPosition();
    Quaternion worldRotation = t->LocalRotation();
    t->SetPosition(worldPosition);
    t->SetRotation(worldRotation);
  }
  World::EndConstruction();
  // Inside another builder the root stays asleep, and the outermost construction wakes it with the
  // rest of its tree.
  if (!World::IsConstructing()) {
    World::ActivateTree(root);
  }
  return root;
}

void TemplateRegistry::Reset() { Templates().clear(); }

static const bool registered = StaticResets::Register("TemplateRegistry", [] { TemplateRegistry::Reset(); });

} // namespace engine
