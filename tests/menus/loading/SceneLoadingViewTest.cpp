#include "menus/loading/SceneLoadingView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"

#include <gtest/gtest.h>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::MainMenu::SceneLoadingView;

struct Curtain {
  SceneLoadingView* view = nullptr;
  engine::Slider* slider = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* picture = nullptr;
};

Curtain MakeCurtain() {
  Curtain curtain;
  engine::GameObject* root = engine::GameObject::Create("SceneLoadingView");
  root->AddComponent<engine::RectTransform>();
  curtain.view = root->AddComponent<SceneLoadingView>();
  curtain.group = root->AddComponent<engine::CanvasGroup>();
  curtain.view->SetCanvasGroup(curtain.group);
  curtain.content = engine::GameObject::Create("Content", root);
  curtain.view->SetObjectToHide(curtain.content);
  engine::GameObject* sliderObject = engine::GameObject::Create("ProgressSlider", curtain.content);
  sliderObject->AddComponent<engine::RectTransform>();
  curtain.slider = sliderObject->AddComponent<engine::Slider>();
  curtain.view->SetProgressSlider(curtain.slider);
  curtain.picture = engine::GameObject::Create("FemaleCharacter", curtain.content);
  curtain.view->SetFemaleCharacter(curtain.picture);
  curtain.content->SetActive(false);
  return curtain;
}

TEST(SceneLoadingView, InitRegistersTheViewUnderBothTypes) {
  Curtain curtain = MakeCurtain();
  curtain.group->SetAlpha(0.3f);
  curtain.view->Init();
  EXPECT_FLOAT_EQ(curtain.group->Alpha(), 1.0f);
  EXPECT_EQ(ContainerManager::Get<SceneLoadingView>().get(), curtain.view);
  EXPECT_EQ(ContainerManager::Get<Marivel::Application::ISceneLoadingView>().get(),
            static_cast<Marivel::Application::ISceneLoadingView*>(curtain.view));

  engine::Object::DestroyImmediate(curtain.view->gameObject());
  EXPECT_FALSE(ContainerManager::Contains<SceneLoadingView>());
  EXPECT_FALSE(ContainerManager::Contains<Marivel::Application::ISceneLoadingView>());
}

TEST(SceneLoadingView, CountsItsStepsAndFillsBySharesThatNeverGetLost) {
  Curtain curtain = MakeCurtain();
  curtain.view->Show(12);
  EXPECT_TRUE(curtain.view->IsShown());
  EXPECT_TRUE(curtain.content->ActiveSelf());
  EXPECT_TRUE(curtain.picture->ActiveSelf());
  EXPECT_EQ(curtain.view->Target(), 13);

  // Reports faster than the tween: each one lands the previous step first.
  for (int i = 0; i < 12; ++i) {
    curtain.view->ReportActionCompleted();
  }
  HeadlessDriver::Step(0.5f);
  EXPECT_NEAR(curtain.slider->Value(), 12.0f / 13.0f, 1e-4);

  curtain.view->ReportActionCompleted();
  curtain.view->ReportActionCompleted();
  HeadlessDriver::Step(0.5f);
  EXPECT_FLOAT_EQ(curtain.slider->Value(), 1.0f);
}

TEST(SceneLoadingView, HidesOnlyWhenAskedAndResetsAfterTheFade) {
  Curtain curtain = MakeCurtain();
  curtain.view->Show(0);
  curtain.view->ReportActionCompleted();
  HeadlessDriver::Step(5.0f);
  EXPECT_TRUE(curtain.view->IsShown());

  curtain.view->Hide();
  HeadlessDriver::Step(0.05f);
  EXPECT_TRUE(curtain.view->IsShown());
  EXPECT_LT(curtain.group->Alpha(), 1.0f);
  HeadlessDriver::Step(0.1f);
  EXPECT_FALSE(curtain.view->IsShown());
  EXPECT_FALSE(curtain.content->ActiveSelf());
  EXPECT_FLOAT_EQ(curtain.slider->Value(), 0.0f);
}

TEST(SceneLoadingView, AShowDuringTheFadeDoesNotStopIt) {
  Curtain curtain = MakeCurtain();
  curtain.view->Show(0);
  curtain.view->Hide();
  HeadlessDriver::Step(0.03f);
  curtain.view->Show(3);
  EXPECT_FLOAT_EQ(curtain.group->Alpha(), 1.0f);
  HeadlessDriver::Step(0.2f);
  EXPECT_FALSE(curtain.view->IsShown());
}

} // namespace
