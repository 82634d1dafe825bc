#include "dancers/views/DancerViewTemplate.h"

#include "dancers/views/CharacterView.h"
#include "dancers/views/DancerAnimators.h"
#include "dancers/views/NamePlate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "platform/avatar/DynamicAvatar.h"
#include "platform/avatar/RecipeLibrary.h"

#include <vector>

namespace Marivel::Dancers {
namespace {

constexpr const char* FALLBACK_RACE = "HumanMale";

void RegisterShowtimeEffect() {
  if (engine::TemplateRegistry::Has(DancerViewTemplate::SHOWTIME_EFFECT)) {
    return;
  }
  engine::TemplateRegistry::Register(DancerViewTemplate::SHOWTIME_EFFECT, [](engine::GameObject& root) {
    auto* effect = root.AddComponent<engine::ParticleSystem>();
    effect->Main().playOnAwake = false;
    effect->Main().loop = true;
    effect->Main().startColor = engine::Color(1.0f, 0.3f, 0.9f, 1.0f);
  });
}

void Dress(platform::avatar::DynamicAvatar& body, const std::string& viewKey) {
  using platform::avatar::RecipeLibrary;
  if (const auto* look = RecipeLibrary::Settings(viewKey)) {
    body.ChangeRace(look->race);
    for (const std::string& recipe : look->recipes) {
      body.SetSlot(recipe);
    }
    for (const auto& [name, color] : look->colors) {
      body.SetColor(name, color);
    }
    return;
  }
  // No look of its own: the first recipe of each slot the race has.
  body.ChangeRace(FALLBACK_RACE);
  for (const auto* recipe : RecipeLibrary::ForRace(FALLBACK_RACE)) {
    if (body.Slot(recipe->slot) == nullptr) {
      body.SetSlot(*recipe);
    }
  }
}

} // namespace

void DancerViewTemplate::Register(const std::string& name) {
  RegisterShowtimeEffect();
  engine::TemplateRegistry::Register(name, [name](engine::GameObject& root) { Build(root, name); });
}

void DancerViewTemplate::Build(engine::GameObject& root, const std::string& viewKey) {
  auto* animator = root.AddComponent<engine::Animator>();
  auto* body = root.AddComponent<platform::avatar::DynamicAvatar>();
  body->SetAnimator(animator);
  std::vector<DanceTypeAnimatorPair> sets;
  for (DanceType type : {DanceType::RockNRoll, DanceType::HipHop, DanceType::Latino}) {
    sets.push_back({type, DancerAnimators::ForDanceType(type)});
    body->AddClips(DancerAnimators::Clips(type));
  }
  Dress(*body, viewKey);

  engine::GameObject* plateObject = engine::GameObject::Create("NamePlate", &root);
  auto* plate = plateObject->AddComponent<NamePlate>();
  plateObject->SetActive(false);
  engine::GameObject* effects = engine::GameObject::Create("Effects", &root);

  CharacterEffectData showtime;
  showtime.rootBone = platform::avatar::HumanBone::Hips;
  showtime.lockRotation = true;
  showtime.templateName = SHOWTIME_EFFECT;

  auto* view = root.AddComponent<CharacterView>();
  view->Setup(body, plateObject->transform(), plate, effects->transform());
  view->SetupStage(animator, std::move(sets), showtime);
}

} // namespace Marivel::Dancers
