#include "dancers/views/DancerViewTemplate.h"

#include "dancers/views/BattleDancerView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"

#include <array>
#include <vector>

namespace Marivel::Dancers {
namespace {

using engine::AnimatorControllerParameterType;

struct StateInfo {
  const char* trigger;
  const char* state;
  float length;
  // Reactions play once and hand back to the idle; everything else loops until told otherwise.
  bool returnsToIdle;
};

// Dance levels last a quarter fragment and loop; idles loop; reactions last a few seconds.
constexpr std::array<StateInfo, 11> STATES{{{"idle", "Idle", 4.0f, false},
                                            {"missed", "Missed", 4.0f, false},
                                            {"level1", "Level1", 4.0f, false},
                                            {"level2", "Level2", 4.0f, false},
                                            {"level3", "Level3", 4.0f, false},
                                            {"level4", "Level4", 4.0f, false},
                                            {"level5", "Level5", 4.0f, false},
                                            {"level6", "Level6", 4.0f, false},
                                            {"joy", "Joy", 3.0f, true},
                                            {"sadness", "Sadness", 3.0f, true},
                                            {"preMatch", "PreMatch", 2.0f, true}}};

} // namespace

std::shared_ptr<engine::AnimatorController> DancerViewTemplate::CreateAnimatorController(DanceType danceType) {
  auto controller = std::make_shared<engine::AnimatorController>("Dancer" + Common::EnumName(danceType));
  for (const StateInfo& state : STATES) {
    controller->AddParameter(state.trigger, AnimatorControllerParameterType::Trigger);
  }
  controller->AddParameter("mirrorIdle", AnimatorControllerParameterType::Bool);
  controller->AddParameter("mirrorFragment", AnimatorControllerParameterType::Bool);
  controller->AddParameter("cycleOffset", AnimatorControllerParameterType::Float);
  const std::string prefix = Common::EnumName(danceType) + "_";
  for (const StateInfo& state : STATES) {
    auto clip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{prefix + state.state, state.length});
    controller->AddState(state.state, clip);
  }
  controller->SetDefaultState("Idle");
  for (const StateInfo& state : STATES) {
    engine::AnimatorStateTransition transition;
    transition.destination = state.state;
    transition.conditions.push_back({engine::AnimatorConditionMode::If, state.trigger, 0.0f});
    controller->AddAnyStateTransition(transition);
    if (state.returnsToIdle) {
      engine::AnimatorStateTransition back;
      back.destination = "Idle";
      back.hasExitTime = true;
      back.exitTime = 1.0f;
      controller->AddTransition(state.state, back);
    }
  }
  return controller;
}

void DancerViewTemplate::Register(const std::string& name) { engine::TemplateRegistry::Register(name, &Build); }

void DancerViewTemplate::Build(engine::GameObject& root) {
  auto* animator = root.AddComponent<engine::Animator>();
  std::vector<BattleDancerView::AnimatorSet> sets;
  for (DanceType type : {DanceType::RockNRoll, DanceType::HipHop, DanceType::Latino}) {
    sets.emplace_back(type, CreateAnimatorController(type));
  }
  engine::GameObject* hips = engine::GameObject::Create("Hips", &root);
  hips->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  engine::GameObject* effectObject = engine::GameObject::Create("ShowtimeEffect", &root);
  auto* effect = effectObject->AddComponent<engine::ParticleSystem>();
  effect->Main().playOnAwake = false;
  effect->Main().loop = true;
  auto* view = root.AddComponent<BattleDancerView>();
  view->Setup(animator, std::move(sets), hips->transform(), effect);
}

} // namespace Marivel::Dancers
