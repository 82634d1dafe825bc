/*
 * Checks that a controller finds the viewers below it and lets callers show or hide them by type,
 * without knowing the viewer objects. Init publishes a displayer in the global container, and the
 * tests fetch it from there. A viewer with a target is found by the type of its target, one
 * without a target by its own class. Destroying the controller takes the displayer out of the
 * container again.
 */
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/BaseViewer.h"
#include "foundation/ui/IDisplayer.h"
#include "foundation/ui/ViewersController.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

using namespace Common::GUI;
using Common::Container::ContainerManager;

struct Combo {
  virtual ~Combo() = default;
  int count = 0;
};
// Its pointer type differs from that of its base, which matters because std::any keeps the exact
// pointer type it was given.
struct BigCombo : Combo {};

class ScoreViewer : public BaseTargetViewer<int> {};
class ComboViewer : public BaseTargetViewer<const Combo*> {};
class PauseViewer : public BaseViewer {};

// Members are initialized in the order they are declared. The root must come first because the
// others are created under it, and the two score viewers stand in the order in which the
// controller is expected to prefer them.
struct Battle {
  engine::GameObject* root = engine::GameObject::Create("Battle");
  ScoreViewer* score = engine::GameObject::Create("Score", root)->AddComponent<ScoreViewer>();
  ScoreViewer* secondScore = engine::GameObject::Create("Score2", root)->AddComponent<ScoreViewer>();
  ComboViewer* combo = engine::GameObject::Create("Combo", root)->AddComponent<ComboViewer>();
  PauseViewer* pause = engine::GameObject::Create("Pause", root)->AddComponent<PauseViewer>();
  ViewersController* controller = root->AddComponent<ViewersController>();
};

TEST(ViewersController, RoutesDisplayAndHideByStaticAndRuntimeType) {
  Battle battle;
  // This must be set before Init, so that this viewer stays visible while the others start hidden.
  battle.pause->SetHideOnAwake(false);
  battle.controller->Init();
  auto displayer = ContainerManager::Get<IDisplayer>();
  ASSERT_NE(displayer, nullptr);
  EXPECT_FALSE(battle.score->IsShown());
  EXPECT_FALSE(battle.secondScore->IsShown());
  EXPECT_TRUE(battle.pause->IsShown());

  // Two viewers take an int, but only the first is shown.
  displayer->Display<int>(42);
  EXPECT_TRUE(battle.score->IsShown());
  EXPECT_EQ(battle.score->Target(), 42);
  EXPECT_FALSE(battle.secondScore->IsShown());

  BigCombo big;
  // The type is given explicitly as the base pointer, so the viewer for the base is found although
  // the object is derived.
  displayer->Display<const Combo*>(&big);
  EXPECT_TRUE(battle.combo->IsShown());
  // Hiding by the object looks for its own (derived) type and finds nothing.
  displayer->Hide(std::any(static_cast<const BigCombo*>(&big)));
  EXPECT_TRUE(battle.combo->IsShown());
  displayer->Hide(std::type_index(typeid(const Combo*)));
  EXPECT_FALSE(battle.combo->IsShown());
  // Hiding also clears the target, so the viewer keeps no pointer to an object that may soon be
  // gone.
  EXPECT_EQ(battle.combo->Target(), nullptr);

  displayer->Hide(std::type_index(typeid(PauseViewer)));
  EXPECT_FALSE(battle.pause->IsShown());
  displayer->Display(std::type_index(typeid(PauseViewer)));
  EXPECT_TRUE(battle.pause->IsShown());
  // A type no viewer takes, and an empty target, change nothing.
  displayer->Display<float>(1.0f);
  displayer->Hide(std::any());
  EXPECT_TRUE(battle.pause->IsShown());
  EXPECT_FALSE(battle.combo->IsShown());
}

TEST(ViewersController, ASecondInitReplacesTheDisplayerAndDestructionRemovesIt) {
  Battle battle;
  battle.controller->Init();
  auto first = ContainerManager::Get<IDisplayer>();
  battle.controller->Init();
  auto second = ContainerManager::Get<IDisplayer>();
  EXPECT_NE(first, second);
  // A caller may still hold the replaced displayer. Using it must do no harm and must not show
  // anything.
  first->Display<int>(5);
  EXPECT_FALSE(battle.score->IsShown());
  second->Display<int>(5);
  EXPECT_TRUE(battle.score->IsShown());

  // Immediate destruction lets the next line check the container without running a frame.
  engine::Object::DestroyImmediate(battle.root);
  EXPECT_FALSE(ContainerManager::Contains<IDisplayer>());
}

TEST(Viewer, TargetViewerBeforeWakeOnlyStoresAndHideResetsToEmpty) {
  engine::GameObject* object = engine::GameObject::Create("Holder");
  object->SetActive(false);
  auto* viewer = object->AddComponent<ScoreViewer>();
  auto* plain = object->AddComponent<PauseViewer>();
  EXPECT_TRUE(viewer->IsHidden());
  // The object has never been active, so Show stores the value but does not activate it. This has
  // to be checked before the plain viewer below activates the shared object.
  viewer->Show(3);
  EXPECT_EQ(viewer->Target(), 3);
  EXPECT_FALSE(object->ActiveSelf());
  plain->Show();
  EXPECT_TRUE(object->ActiveSelf());
  viewer->Hide();
  // The empty target is the default value of its type, which is 0 for an int.
  EXPECT_EQ(viewer->Target(), 0);
  // The untyped entry point casts to the exact target type, so a string given to an int viewer
  // throws.
  EXPECT_THROW(viewer->ShowObject(std::any(std::string("x"))), std::bad_any_cast);
}

} // namespace
