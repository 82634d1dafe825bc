/*
 * Builds complete combo effect steps for tests and records the sound effects they ask for. SetUp
 * connects a listener to the sound event, so requested names land in one list in order. A test
 * that wants holders to register on waking has to put the manager into the container before it
 * makes the steps.
 */
#pragma once

#include "battle/effects/ComboEffectsManager.h"
#include "battle/effects/EffectHolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "tests/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Testing {

// Combo effect steps built as a scene builds them, and the sounds they request.
class EffectStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::UseFixtureTables();
    engine::Debug::SetEnabled(true);
    Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener<std::string>(
        SoundsPlayerEvents::SoundEffectPlay, [this](const std::string& name) { sounds.push_back(name); });
  }

  void UseManager() {
    // The fixture keeps its own share, so a test can query the same manager that the container
    // hands out.
    manager = std::make_shared<ComboEffectsManager>();
    Common::Container::ContainerManager::Add(manager);
  }

  engine::ParticleSystem* Particles(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
  }

  engine::PlayableDirector* Timeline(const std::string& name) {
    auto* director = engine::GameObject::Create(name)->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(std::make_shared<engine::TimelineAsset>(engine::TimelineAsset{name, 2.0}));
    return director;
  }

  // Raw pointers into the scene: copying a Step copies no objects, and letting it go destroys
  // none.
  struct Step {
    EffectHolder* holder = nullptr;
    engine::ParticleSystem* started = nullptr;
    engine::ParticleSystem* stopped = nullptr;
    engine::PlayableDirector* timeline = nullptr;
  };

  // A holder as a scene builds it: fields set before the object wakes.
  Step MakeStep(int levelIndex, InitOnAwake init = InitOnAwake::Yes) {
    Step step;
    step.started = Particles("Lights" + std::to_string(levelIndex));
    step.stopped = Particles("Rest" + std::to_string(levelIndex));
    step.timeline = Timeline("Sweep" + std::to_string(levelIndex));
    auto* object = engine::GameObject::Create("Step" + std::to_string(levelIndex));
    // Inactive while the component is added and filled; otherwise the holder would wake with empty
    // lists and no level index.
    object->SetActive(false);
    step.holder = object->AddComponent<EffectHolder>();
    step.holder->SetInitOnAwake(init);
    step.holder->SetLevelIndex(levelIndex);
    step.holder->AddParticles(step.started);
    step.holder->AddParticlesToStop(step.stopped);
    step.holder->AddTimeline(step.timeline);
    // The holder wakes here, so with init on, the started particles and the timeline are already
    // hidden when the caller gets the step.
    object->SetActive(true);
    return step;
  }

  std::shared_ptr<ComboEffectsManager> manager;
  std::vector<std::string> sounds;
};

} // namespace Marivel::Testing
