#include "hud/widgets/EventComboView.h"

#include "battle/effects/ComboEffectsManager.h"
#include "battle/effects/EffectHolder.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::EffectHolder;
using Marivel::EventComboViewData;
using Marivel::GUI::EventComboView;

class EventComboViewTest : public testing::Test {
protected:
  void SetUp() override {
    effects = std::make_shared<Marivel::ComboEffectsManager>();
    ContainerManager::AddOrReplace<Marivel::ComboEffectsManager>(effects);
    for (int level = 0; level < 2; ++level) {
      // Set up while inactive: on waking the holder registers itself with its level index.
      engine::GameObject* object = engine::GameObject::Create("Holder" + std::to_string(level));
      object->SetActive(false);
      auto* holder = object->AddComponent<EffectHolder>();
      holder->SetLevelIndex(level);
      auto* system = engine::GameObject::Create("Particles", object)->AddComponent<engine::ParticleSystem>();
      holder->AddParticles(system);
      particles.push_back(system);
      object->SetActive(true);
    }
    engine::GameObject* object = engine::GameObject::Create("Combo");
    object->AddComponent<engine::RectTransform>();
    gfx = object->AddComponent<engine::CanvasGroup>();
    gfx->SetAlpha(0.0f);
    view = object->AddComponent<EventComboView>();
    view->SetGfx(gfx);
    count = engine::GameObject::Create("Count", object)->AddComponent<engine::Text>();
    lower = engine::GameObject::Create("Lower", object)->AddComponent<engine::Text>();
    view->SetComboCountText(count);
    view->SetLowerDigit(lower);
  }

  // Stops every system, so the next Play of a holder shows.
  void StopAll() {
    for (engine::ParticleSystem* system : particles) {
      system->Stop();
    }
  }

  std::shared_ptr<Marivel::ComboEffectsManager> effects;
  std::vector<engine::ParticleSystem*> particles;
  engine::CanvasGroup* gfx = nullptr;
  engine::Text* count = nullptr;
  engine::Text* lower = nullptr;
  EventComboView* view = nullptr;
};

TEST_F(EventComboViewTest, ShowsTheComboAndStartsEachEffectLevelOncePerCombo) {
  view->Show(EventComboViewData{12, 1.5f, 0});
  EXPECT_EQ(count->GetText(), "12");
  EXPECT_EQ(lower->GetText(), "1.5");
  EXPECT_TRUE(particles[0]->IsPlaying());
  engine::Engine::Advance(0.5f);
  EXPECT_FLOAT_EQ(gfx->Alpha(), 1.0f);

  // The same level again in the same combo leaves its effect alone.
  StopAll();
  view->Show(EventComboViewData{13, 1.5f, 0});
  EXPECT_FALSE(particles[0]->IsPlaying());
  // An index equal to the number of holders names none.
  view->Show(EventComboViewData{14, 1.5f, 2});
  EXPECT_FALSE(particles[0]->IsPlaying());
  EXPECT_FALSE(particles[1]->IsPlaying());

  // The combo ends: its effects may start again in the next one.
  view->Hide();
  engine::Engine::Advance(0.5f);
  EXPECT_FLOAT_EQ(gfx->Alpha(), 0.0f);
  EXPECT_TRUE(view->gameObject()->ActiveSelf());
  StopAll();
  view->Show(EventComboViewData{1, 1.0f, 0});
  EXPECT_TRUE(particles[0]->IsPlaying());
}

} // namespace
