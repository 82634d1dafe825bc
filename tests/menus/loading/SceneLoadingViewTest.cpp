/*
 * Tests the loading curtain from its registration in the container to its fade-out, on a
 * hand-built object tree. MakeCurtain wires the parts into the view. Tests then call Show with a
 * number of steps, report completed steps and call Hide, while HeadlessDriver::Step moves time
 * forward so that the slider and the fade can advance. Battle tips also depend on the
 * ApplicationManager in the container, which RegisterManager replaces, and the inventory refresh
 * on callbacks given to the view before Show.
 */
#include "menus/loading/SceneLoadingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"

#include <gtest/gtest.h>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::MainMenu::SceneLoadingView;

// Plain pointers to the objects MakeCurtain creates. The struct owns none of them, so they must
// not be used after the root is destroyed.
struct Curtain {
  SceneLoadingView* view = nullptr;
  engine::Slider* slider = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* picture = nullptr;
  engine::Text* tip = nullptr;
  engine::RectTransform* tipParent = nullptr;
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
  engine::GameObject* tipObject = engine::GameObject::Create("TipMessage", curtain.content);
  tipObject->AddComponent<engine::RectTransform>();
  curtain.tip = tipObject->AddComponent<engine::Text>();
  curtain.view->SetTipMessage(curtain.tip);
  engine::GameObject* parentObject = engine::GameObject::Create("TipObjectParent", curtain.content);
  curtain.tipParent = parentObject->AddComponent<engine::RectTransform>();
  curtain.view->SetTipObjectParent(curtain.tipParent);
  // The content starts inactive, so finding it active later proves that Show turned it on.
  curtain.content->SetActive(false);
  return curtain;
}

TEST(SceneLoadingView, InitRegistersTheViewUnderBothTypes) {
  Curtain curtain = MakeCurtain();
  // Any value other than 1 would do: it makes the alpha check below depend on Init.
  curtain.group->SetAlpha(0.3f);
  curtain.view->Init();
  EXPECT_FLOAT_EQ(curtain.group->Alpha(), 1.0f);
  EXPECT_EQ(ContainerManager::Get<SceneLoadingView>().get(), curtain.view);
  // The interface part of the view may lie at another address than the view itself, so the pointer
  // is converted before comparing.
  EXPECT_EQ(ContainerManager::Get<Marivel::Application::ISceneLoadingView>().get(),
            static_cast<Marivel::Application::ISceneLoadingView*>(curtain.view));

  // The container must drop both entries by the time this returns, as no frame runs before the
  // checks. An entry left behind would point to a destroyed view.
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
  // Show adds one step of its own to the 12 requested, so a single report is worth 1/13 of the
  // slider.
  EXPECT_EQ(curtain.view->Target(), 13);

  // Reports faster than the tween: each one lands the previous step first.
  for (int i = 0; i < 12; ++i) {
    curtain.view->ReportActionCompleted();
  }
  HeadlessDriver::Step(0.5f);
  // Twelve reports in a row give 12/13, about 0.923. A step lost to an unfinished tween would
  // leave the slider lower.
  EXPECT_NEAR(curtain.slider->Value(), 12.0f / 13.0f, 1e-4);

  curtain.view->ReportActionCompleted();
  // This is report 14 for a target of 13, and the slider still ends at exactly 1.
  curtain.view->ReportActionCompleted();
  HeadlessDriver::Step(0.5f);
  EXPECT_FLOAT_EQ(curtain.slider->Value(), 1.0f);
}

TEST(SceneLoadingView, HidesOnlyWhenAskedAndResetsAfterTheFade) {
  Curtain curtain = MakeCurtain();
  curtain.view->Show(0);
  curtain.view->ReportActionCompleted();
  // With Show(0) the target is 1, so the one report has filled the bar. Even five seconds later
  // the curtain stays up, because a full bar does not hide it.
  HeadlessDriver::Step(5.0f);
  EXPECT_TRUE(curtain.view->IsShown());

  curtain.view->Hide();
  // At 0.05 seconds the fade is still under way: alpha has dropped but the content is shown. The
  // next step brings the total to 0.15 seconds, which is past its end.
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
  // The second Show puts alpha back to 1 at once, yet the running fade still hides the curtain
  // when it ends.
  EXPECT_FLOAT_EQ(curtain.group->Alpha(), 1.0f);
  HeadlessDriver::Step(0.2f);
  EXPECT_FALSE(curtain.view->IsShown());
}

// The application state of a battle about to start, whose level has the given marker family.
std::shared_ptr<Marivel::Application::ApplicationManager> RegisterManager(Marivel::GameMode mode,
                                                                          Marivel::QTEType family) {
  auto manager = std::make_shared<Marivel::Application::ApplicationManager>(
      nullptr, Marivel::Application::ApplicationSettings{}, nullptr);
  manager->CurrentGameMode = mode;
  // The lookup ignores the level id and gives the same family for any level. The family is
  // captured by value because the lambda outlives this function.
  manager->SetLevelQTETypeLookup([family](int) { return family; });
  // Replacing matters here, since a manager from an earlier test may still be registered.
  ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(manager);
  return manager;
}

TEST(SceneLoadingView, EnteringABattleShowsATipPictureOfItsMarkerFamilyAndMenusShowNone) {
  // Two pictures for each of two families let the view choose freely, while a picture of the wrong
  // family would still be noticed.
  for (const char* name : {"Tips/Waterfall_1", "Tips/Waterfall_2", "Tips/Bubble_1", "Tips/Bubble_2"}) {
    engine::TemplateRegistry::Register(name,
                                       [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
  }
  Curtain curtain = MakeCurtain();
  auto manager = RegisterManager(Marivel::GameMode::Story, Marivel::QTEType::Waterfall);

  curtain.view->Show(2);
  ASSERT_EQ(curtain.tipParent->gameObject()->ChildCount(), 1);
  engine::GameObject* tipPicture = curtain.tipParent->gameObject()->GetChild(0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // accepts either Waterfall picture.
  EXPECT_EQ(tipPicture->GetName().rfind("Tips/Waterfall_", 0), 0u) << tipPicture->GetName();
  EXPECT_TRUE(tipPicture->ActiveSelf());
  EXPECT_TRUE(curtain.tip->gameObject()->ActiveSelf());
  EXPECT_FALSE(curtain.tip->GetText().empty());
  EXPECT_FALSE(curtain.picture->ActiveSelf());

  // The fade-out takes the picture away.
  curtain.view->Hide();
  HeadlessDriver::Step(0.2f);
  EXPECT_EQ(curtain.tipParent->gameObject()->ChildCount(), 0);

  // The container holds this same manager, so the next Show sees the new mode.
  manager->CurrentGameMode = Marivel::GameMode::None;
  curtain.view->Show(0);
  EXPECT_EQ(curtain.tipParent->gameObject()->ChildCount(), 0);
  EXPECT_FALSE(curtain.tip->gameObject()->ActiveSelf());
  EXPECT_TRUE(curtain.picture->ActiveSelf());
}

TEST(SceneLoadingView, ALoggedInPlayersRefreshIsTheExtraStep) {
  Curtain curtain = MakeCurtain();
  bool loggedIn = false;
  int refreshes = 0;
  std::function<void()> pendingAnswer;
  // The callbacks use the test's locals by reference, so changing loggedIn later changes what the
  // view is told. The refresh only stores its answer, which lets the test decide when it arrives.
  curtain.view->SetInventoryRefresh([&] { return loggedIn; },
                                    [&](std::function<void()> onRefreshed) {
                                      ++refreshes;
                                      pendingAnswer = std::move(onRefreshed);
                                    });

  // The login's curtain: not logged in yet, so no refresh.
  curtain.view->Show(12);
  EXPECT_EQ(refreshes, 0);

  loggedIn = true;
  curtain.view->Show(0);
  // A second Show without a Hide replaces the old target instead of adding to it: 0 requested
  // steps plus the extra one give 1.
  EXPECT_EQ(curtain.view->Target(), 1);
  ASSERT_EQ(refreshes, 1);
  pendingAnswer();
  curtain.view->ReportActionCompleted();
  HeadlessDriver::Step(1.0f);
  EXPECT_FLOAT_EQ(curtain.slider->Value(), 1.0f);
}

} // namespace
