/*
 * Assembles a battle dancer in code from engine and avatar components, with no prefab. Register
 * hands the template registry a builder that runs Build on a root object, using the template's own
 * name as the key for the dancer's look. Build puts the animator and avatar body on the root
 * first, dresses the body, hangs the name plate and effects under it, and passes all these parts
 * to a CharacterView last. The Showtime effect is a separate template that Build refers to by name
 * only, so Register has to run for that name to exist.
 */
#include "dancers/views/DancerViewTemplate.h"

#include "dancers/effects/CharacterEffectInitializer.h"
#include "dancers/views/CharacterView.h"
#include "dancers/views/DancerAnimators.h"
#include "engine/render/TextMesh.h"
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
// The hips' glows sit a little above the hips.
constexpr engine::Vector3 BODY_EFFECTS_OFFSET{0.0f, 0.1f, 0.0f};

// The check keeps one shared effect template however many dancers register. The effect stays
// silent until something plays it, then loops until stopped.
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

// A look found under the key is final: slots it leaves out are not filled from the fallback race.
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
  // The first recipe listed for a slot wins: with two for the same slot, the second finds it taken
  // and is skipped. Colors stay untouched on this path.
  for (const auto* recipe : RecipeLibrary::ForRace(FALLBACK_RACE)) {
    if (body.Slot(recipe->slot) == nullptr) {
      body.SetSlot(*recipe);
    }
  }
}

// One particle effect of the body under `parent`; a floor flash waits switched off until a foot
// lands.
engine::Transform* BodyEffect(engine::GameObject& parent, const std::string& name, engine::Color color, bool flash) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->Main().playOnAwake = true;
  // Glows and sparks loop, while a flash runs once per play.
  particles->Main().loop = !flash;
  particles->Main().startColor = color;
  if (flash) {
    object->SetActive(false);
  }
  return object->transform();
}

void AddBodyEffects(engine::GameObject& root, platform::avatar::DynamicAvatar& body, engine::GameObject& effects) {
  using Effects::CharacterEffectInitializer;
  const engine::Color glow{0.85f, 0.35f, 1.0f, 0.6f};
  const engine::Color spark{0.35f, 0.9f, 1.0f, 0.9f};
  const engine::Color flash{1.0f, 0.35f, 0.75f, 1.0f};
  // Each pair is a braced list, which is evaluated left to right, so the objects are created in a
  // fixed order before Setup takes the lists over.
  CharacterEffectInitializer::Transforms bodyGlows{BodyEffect(effects, "BodyGlow0", glow, false),
                                                   BodyEffect(effects, "BodyGlow1", glow, false)};
  CharacterEffectInitializer::Transforms hands{BodyEffect(effects, "LeftHandSpark", spark, false),
                                               BodyEffect(effects, "RightHandSpark", spark, false)};
  CharacterEffectInitializer::Transforms left{BodyEffect(effects, "LeftFootFlash0", flash, true),
                                              BodyEffect(effects, "LeftFootFlash1", flash, true)};
  CharacterEffectInitializer::Transforms right{BodyEffect(effects, "RightFootFlash0", flash, true),
                                               BodyEffect(effects, "RightFootFlash1", flash, true)};
  root.AddComponent<CharacterEffectInitializer>()->Setup(&body, BODY_EFFECTS_OFFSET, std::move(bodyGlows),
                                                         std::move(hands), std::move(left), std::move(right));
}

} // namespace

void DancerViewTemplate::Register(const std::string& name) {
  RegisterShowtimeEffect();
  // The name is captured by value because the builder can run long after the caller's string is
  // gone.
  engine::TemplateRegistry::Register(name, [name](engine::GameObject& root) { Build(root, name); });
}

void DancerViewTemplate::Build(engine::GameObject& root, const std::string& viewKey) {
  auto* animator = root.AddComponent<engine::Animator>();
  auto* body = root.AddComponent<platform::avatar::DynamicAvatar>();
  body->SetAnimator(animator);
  std::vector<DanceTypeAnimatorPair> sets;
  // A dance type missing from this list gets neither a controller nor clips on the body. The
  // controllers are only collected here for the view; Build sets none on the animator itself.
  for (DanceType type : {DanceType::RockNRoll, DanceType::HipHop, DanceType::Latino}) {
    sets.push_back({type, DancerAnimators::ForDanceType(type)});
    body->AddClips(DancerAnimators::Clips(type));
  }
  Dress(*body, viewKey);

  engine::GameObject* plateObject = engine::GameObject::Create("NamePlate", &root);
  // Shown from the start: a name set on a stage dancer (the multiplayer battle's) is seen above it.
  auto* plate = plateObject->AddComponent<engine::TextMesh>();
  engine::GameObject* effects = engine::GameObject::Create("Effects", &root);
  AddBodyEffects(root, *body, *effects);

  // Only a description of the effect: the bone, the rotation lock and the template to make it
  // from.
  CharacterEffectData showtime;
  showtime.rootBone = platform::avatar::HumanBone::Hips;
  showtime.lockRotation = true;
  showtime.templateName = SHOWTIME_EFFECT;

  auto* view = root.AddComponent<CharacterView>();
  view->Setup(body, plateObject->transform(), plate, effects->transform());
  view->SetupStage(animator, std::move(sets), showtime);
}

} // namespace Marivel::Dancers
