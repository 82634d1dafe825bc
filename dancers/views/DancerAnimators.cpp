/*
 * Builds the dancers' animator controllers in code, one per dance type, and hands the same shared
 * object to whoever asks for that type. A sex leads to a resource path, the path to a dance type,
 * and the dance type to a cached controller; a sex or path without a match logs an error and falls
 * back to rock'n'roll. States, triggers and transitions come from one table, and clip lengths from
 * the dance type's clip library. A reset empties both caches, and the next request builds anew.
 */
#include "dancers/views/DancerAnimators.h"

#include "dancers/views/CharacterStateBehaviour.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationConstants.h"
#include "platform/avatar/AvatarClip.h"

#include <array>
#include <map>
#include <string>

namespace Marivel::Dancers {
namespace {

using engine::AnimatorControllerParameterType;

struct StateInfo {
  const char* trigger;
  const char* state;
  // Reactions play once and hand back to the idle; everything else loops until told otherwise.
  bool returnsToIdle;
};

// Each row yields a trigger, a state, a clip name and a transition from any state. Other code
// relies on these names: CharacterView compares Idle, Joy, Sadness and PreMatch, and
// CharactersPairView fires idle, so a rename has to be made there too.
constexpr std::array<StateInfo, 11> STATES{{{"idle", "Idle", false},
                                            {"missed", "Missed", false},
                                            {"level1", "Level1", false},
                                            {"level2", "Level2", false},
                                            {"level3", "Level3", false},
                                            {"level4", "Level4", false},
                                            {"level5", "Level5", false},
                                            {"level6", "Level6", false},
                                            {"joy", "Joy", true},
                                            {"sadness", "Sadness", true},
                                            {"preMatch", "PreMatch", true}}};

// The built-in controllers by resource path. Both sexes' bodies start on the rock'n'roll set.
struct BuiltInController {
  std::string_view path;
  DanceType danceType;
};
constexpr std::array<BuiltInController, 2> BUILT_IN_CONTROLLERS{
    {{"Avatars/Female/RockNRoll", DanceType::RockNRoll}, {"Avatars/Male/RockNRoll", DanceType::RockNRoll}}};
// What a path that names no controller gets.
constexpr DanceType FALLBACK_DANCE_TYPE = DanceType::RockNRoll;

// Seconds a state lasts when its clip is missing.
constexpr float FALLBACK_LENGTH = 4.0f;

// Controllers are shared between dancers, so a change made to one reaches the others that play
// that dance type.
struct Cache {
  std::map<DanceType, std::shared_ptr<engine::AnimatorController>> controllers;
  std::map<DanceType, std::shared_ptr<const platform::avatar::AvatarClipLibrary>> clips;
};

// The cache is built on first use, so code that runs during static initialisation finds it ready
// in whatever order it comes.
Cache& Get() {
  static Cache cache;
  return cache;
}

// The constant is there for its initialiser, which registers the reset when the program starts.
[[maybe_unused]] const bool RESET = engine::StaticResets::Register("DancerAnimators", [] { Get() = Cache{}; });

} // namespace

std::shared_ptr<const platform::avatar::AvatarClipLibrary> DancerAnimators::Clips(DanceType danceType) {
  auto& clips = Get().clips;
  auto found = clips.find(danceType);
  if (found == clips.end()) {
    found = clips.emplace(danceType, platform::avatar::AvatarClipLibrary::Load(Common::EnumName(danceType))).first;
  }
  return found->second;
}

std::shared_ptr<engine::AnimatorController> DancerAnimators::ForDanceType(DanceType danceType) {
  auto& controllers = Get().controllers;
  if (const auto found = controllers.find(danceType); found != controllers.end()) {
    return found->second;
  }
  const auto clips = Clips(danceType);
  auto controller = std::make_shared<engine::AnimatorController>("Dancer" + Common::EnumName(danceType));
  for (const StateInfo& state : STATES) {
    controller->AddParameter(state.trigger, AnimatorControllerParameterType::Trigger);
  }
  // No transition here tests these three, so they are not rows of STATES.
  controller->AddParameter("mirrorIdle", AnimatorControllerParameterType::Bool);
  controller->AddParameter("mirrorFragment", AnimatorControllerParameterType::Bool);
  controller->AddParameter("cycleOffset", AnimatorControllerParameterType::Float);
  const std::string prefix = Common::EnumName(danceType) + "_";
  for (const StateInfo& state : STATES) {
    const std::string name = prefix + state.state;
    const platform::avatar::AvatarClip* clip = clips->Find(name);
    // A state is added even when its clip is missing, so its trigger still has somewhere to lead:
    // Joy without a clip lasts 4 seconds and then goes back to Idle like the other reactions.
    const float length = clip != nullptr ? clip->LengthAt(clips->Bpm()) : FALLBACK_LENGTH;
    controller->AddState(state.state, std::make_shared<engine::AnimationClip>(engine::AnimationClip{name, length}));
  }
  controller->SetDefaultState("Idle");
  // One behaviour serves every state of every dancer.
  const auto behaviour = std::make_shared<CharacterStateBehaviour>();
  for (const StateInfo& state : STATES) {
    controller->AddStateMachineBehaviour(state.state, behaviour);
  }
  for (const StateInfo& state : STATES) {
    engine::AnimatorStateTransition transition;
    transition.destination = state.state;
    transition.conditions.push_back({engine::AnimatorConditionMode::If, state.trigger, 0.0f});
    // A trigger works from any state, so a reaction can break into a looping fragment. The
    // controller itself goes back only to Idle; CharacterView then asks for the fragment again.
    controller->AddAnyStateTransition(transition);
    if (state.returnsToIdle) {
      engine::AnimatorStateTransition back;
      back.destination = "Idle";
      back.hasExitTime = true;
      // The exit time is a share of the state's length, so 1.0 leaves after one full play.
      back.exitTime = 1.0f;
      controller->AddTransition(state.state, back);
    }
  }
  controllers.emplace(danceType, controller);
  return controller;
}

std::shared_ptr<engine::AnimatorController> DancerAnimators::FromResources(std::string_view path) {
  for (const BuiltInController& controller : BUILT_IN_CONTROLLERS) {
    if (controller.path == path) {
      return ForDanceType(controller.danceType);
    }
  }
  engine::Debug::LogError("[DancerAnimators] No animator controller at '" + std::string(path) + "'");
  return ForDanceType(FALLBACK_DANCE_TYPE);
}

std::shared_ptr<engine::AnimatorController> DancerAnimators::ForSex(Sexes sex) {
  const auto& paths = Application::ApplicationConstants::SexesToAnimatorControllerPaths;
  const auto found = paths.find(sex);
  // There are two fallbacks along this way: a sex without a path is caught here, a path without a
  // controller in FromResources.
  if (found == paths.end()) {
    engine::Debug::LogError("[DancerAnimators] No animator controller path for the sex " + Common::EnumName(sex));
    return ForDanceType(FALLBACK_DANCE_TYPE);
  }
  return FromResources(found->second);
}

} // namespace Marivel::Dancers
