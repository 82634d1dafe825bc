/*
 * Runs the tutorial overlay and its manager together over a small screen and checks what the
 * player sees and can press. A test adds a record, shows it through the manager and then acts on
 * the overlay by click, panel tap or elapsed time; the outcome is read from both sides, as the
 * view's state and the manager's current or pending step. Showing a step may lift the object it
 * points at above the blocker, and ending the step has to put that object back as it was. Since
 * one step is shown at a time, each has to end before the next one is asked for.
 */
#include "hud/tutorial/TutorialView.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/SimplePointer.h"
#include "hud/tutorial/TutorialEffectHelper.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialOverlayTemplate.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Common::Container::ContainerManager;
using Marivel::PointerType;
using Marivel::Application::ApplicationManager;
using Marivel::Data::Docking;
using Marivel::GUI::Tutorial::TutorialOverlayTemplate;
using Marivel::GUI::Tutorial::TutorialView;
using Marivel::Tutorial::TutorialManager;
using Record = TutorialManager::TutorialRecord;

// The shipped overlay over a screen with two buttons: one with a canvas of its own, one without.
class TutorialViewTest : public testing::Test {
protected:
  void SetUp() override {
    account = std::make_shared<Marivel::PlayerAccount>("Dancer");
    ContainerManager::AddOrReplace<ApplicationManager>(
        std::make_shared<ApplicationManager>(account, Marivel::Application::ApplicationSettings{}, nullptr));
    engine::GameObject* overlay = TutorialOverlayTemplate::Build(nullptr);
    view = overlay->GetComponent<TutorialView>();
    // The lookup searches the map at the moment a step is asked for, so records that a test adds
    // after SetUp are found.
    manager = std::make_shared<TutorialManager>(view, [this](int id) -> std::shared_ptr<const Record> {
      const auto found = records.find(id);
      return found == records.end() ? nullptr : found->second;
    });
    // Registered in the container as well, where it takes the place of the manager from the test
    // before.
    ContainerManager::AddOrReplace<TutorialManager>(manager);

    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::RectTransform>();
    auto* screenCanvas = screen->AddComponent<engine::Canvas>();
    // The screen sorts at 10 and StoryButton's own canvas at 12: different numbers, so a test can
    // tell whether the button got back its own order.
    screenCanvas->SetSortingOrder(10);
    withCanvas = engine::GameObject::Create("StoryButton", screen);
    withCanvas->AddComponent<engine::RectTransform>();
    ownCanvas = withCanvas->AddComponent<engine::Canvas>();
    ownCanvas->SetSortingOrder(12);
    withoutCanvas = engine::GameObject::Create("MarketButton", screen);
    withoutCanvas->AddComponent<engine::RectTransform>();
    engine::GameObject* glow = engine::GameObject::Create("Glow", withoutCanvas);
    // Starts switched off, so that finding it active later shows that the step turned it on.
    glow->SetActive(false);
    helper = withoutCanvas->AddComponent<Marivel::GUI::Tutorial::TutorialEffectHelper>();
    helper->SetHelpEffect(glow);
  }

  // Stores a step under its id and returns it for further changes, which must be made before the
  // step is shown. The map keeps the record alive; adding the same id again replaces it, so do not
  // use the older reference after that.
  Record& Add(int id, bool ok, bool blocker, std::string pointed = {}) {
    auto record = std::make_shared<Record>();
    record->id = id;
    record->message = "Tap here";
    record->hasOkButton = ok;
    record->useScreenBlocker = blocker;
    record->pointerType = PointerType::Simple;
    record->pointedObjectName = std::move(pointed);
    // Offset and scale differ from 0 and 1, so a pointer that ignored the record would not pass by
    // chance.
    record->cursorOffset = {30.0f, -40.0f};
    record->cursorScale = {2.0f, 2.0f, 1.0f};
    records[id] = record;
    return *record;
  }

  // Tests read ActiveSelf on the result when the blocker is off too, so the search has to return
  // inactive objects as well.
  engine::GameObject* Blocker() const { return engine::HeadlessDriver::Find("TutorialBlocker"); }

  std::shared_ptr<Marivel::PlayerAccount> account;
  TutorialView* view = nullptr;
  std::shared_ptr<TutorialManager> manager;
  std::map<int, std::shared_ptr<Record>> records;
  engine::GameObject* withCanvas = nullptr;
  engine::Canvas* ownCanvas = nullptr;
  engine::GameObject* withoutCanvas = nullptr;
  Marivel::GUI::Tutorial::TutorialEffectHelper* helper = nullptr;
};

// The docking gives pivot and anchor, the offset the position. On a docked edge an offset of 0
// stands for a margin of 20 inwards, while another value is taken as it is. TopRight with {0, 15}
// gives x = -20 by the margin and y = 15 by the offset; BottomLeft with {40, 0} gives 40 and 20.
// Center has no edge and stays at {0, 0}.
TEST_F(TutorialViewTest, DocksThePanelFromItsDockingAndOffset) {
  struct Case {
    Docking docking;
    engine::Vector2 offset;
    engine::Vector2 pivot;
    engine::Vector2 position;
  };
  const Case cases[] = {
      {Docking::TopRight, {0.0f, 15.0f}, {1.0f, 1.0f}, {-20.0f, 15.0f}},
      {Docking::Center, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}},
      {Docking::BottomLeft, {40.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 20.0f}},
  };
  int id = 100;
  for (const Case& c : cases) {
    Record& record = Add(++id, true, false);
    // Set after Add but before ShowTutorial. The map holds this same record, so the manager sees
    // the change.
    record.docking = c.docking;
    record.positionOffset = c.offset;
    ASSERT_TRUE(manager->ShowTutorial(id));
    auto* panel = engine::HeadlessDriver::Find("TutorialPanel")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(panel->Pivot(), c.pivot) << id;
    EXPECT_EQ(panel->AnchorMin(), c.pivot) << id;
    EXPECT_EQ(panel->AnchoredPosition(), c.position) << id;
    // Frees the overlay; otherwise the next case would be refused because a step is still shown.
    manager->CompleteTutorial(id, false);
  }
}

TEST_F(TutorialViewTest, TheFirstPanelTapFinishesTheTextTheSecondCompletes) {
  Add(4, true, false);
  ASSERT_TRUE(manager->ShowTutorial(4));
  // Two frames start the typing without finishing even this short message.
  engine::HeadlessDriver::Frames(2);
  EXPECT_TRUE(view->IsTyping());
  EXPECT_NE(engine::HeadlessDriver::ReadLabel("TutorialMessage"), "Tap here");

  view->OnPanelClicked();
  EXPECT_FALSE(view->IsTyping());
  EXPECT_EQ(engine::HeadlessDriver::ReadLabel("TutorialMessage"), "Tap here");
  // The first tap is spent on the text: the step is still current and needs a second one.
  EXPECT_EQ(manager->CurrentTutorialId(), 4);

  view->OnPanelClicked();
  EXPECT_TRUE(manager->IsPending(4));
  EXPECT_EQ(manager->CurrentTutorialId(), -1);
  EXPECT_FALSE(view->IsShown());
}

TEST_F(TutorialViewTest, TheOkButtonCompletesAndAStepWithoutOneWaitsForTheScreen) {
  Add(4, true, false);
  ASSERT_TRUE(manager->ShowTutorial(4));
  // Long enough for the message to be typed out before the button is pressed.
  engine::HeadlessDriver::Step(5.0f);
  EXPECT_TRUE(engine::HeadlessDriver::Click("TutorialOkButton"));
  engine::HeadlessDriver::Frames(2);
  EXPECT_TRUE(manager->IsPending(4));

  Add(5, false, false);
  ASSERT_TRUE(manager->ShowTutorial(5));
  EXPECT_FALSE(engine::HeadlessDriver::Find("TutorialOkButton")->ActiveSelf());
  // Two taps would have completed a step with an OK button. Here they can at most finish the text,
  // and the time after them does not end the step either.
  view->OnPanelClicked();
  view->OnPanelClicked();
  engine::HeadlessDriver::Step(3.0f);
  EXPECT_EQ(manager->CurrentTutorialId(), 5);
}

TEST_F(TutorialViewTest, AStepAWindowOffersIsSeenAndPressedOverTheWindow) {
  // A window as the dialogs open them (from sorting order 60), covering the screen.
  engine::GameObject* window = engine::GameObject::Create("QuestsWindow");
  window->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  window->AddComponent<engine::Canvas>()->SetSortingOrder(60);
  window->AddComponent<engine::Image>();
  engine::GameObject* claim = engine::GameObject::Create("ClaimButton", window);
  claim->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 80.0f});
  claim->AddComponent<engine::Image>();
  int claims = 0;
  // Counts real presses, to show that the click gets through to the window's own button and not
  // just to the overlay.
  claim->AddComponent<engine::Button>()->OnClick().AddListener([&claims] { ++claims; });
  // The overlay has to sort between the two: above the windows, or its OK button would be covered,
  // and below a lifted target, or the blocker would cover the object to press.
  EXPECT_GT(TutorialOverlayTemplate::SORTING_ORDER, 60);
  EXPECT_LT(TutorialOverlayTemplate::SORTING_ORDER, TutorialView::DEFAULT_TARGET_SORTING_ORDER);

  Add(34, true, false);
  ASSERT_TRUE(manager->ShowTutorial(34));
  engine::HeadlessDriver::Step(5.0f);
  EXPECT_TRUE(engine::HeadlessDriver::Click("TutorialOkButton"));
  EXPECT_TRUE(manager->IsPending(34));

  // A blocking step lifts the window's button above the blocker, and the rest of the window
  // stays under it.
  Add(35, false, true, "ClaimButton");
  ASSERT_TRUE(manager->ShowTutorial(35));
  engine::HeadlessDriver::Step(1.0f);
  // This point lies off the claim button, so the blocker must catch it before the window's
  // full-size image does.
  EXPECT_EQ(engine::EventSystem::Raycast({100.0f, 100.0f}).gameObject.Get(), Blocker());
  EXPECT_TRUE(engine::HeadlessDriver::Click(claim));
  EXPECT_EQ(claims, 1);
}

TEST_F(TutorialViewTest, LiftsThePointedObjectAndPutsItBackAsItWas) {
  Add(4, true, true, "StoryButton");
  Add(5, true, true, "MarketButton");
  Add(6, true, false);

  ASSERT_TRUE(manager->ShowTutorial(4));
  EXPECT_TRUE(Blocker()->ActiveSelf());
  // The button's canvas did not override sorting before. Without the override its order would not
  // lift it out of the screen's canvas, so the step has to set both and restore both.
  EXPECT_TRUE(ownCanvas->OverridesSorting());
  EXPECT_EQ(ownCanvas->SortingOrder(), TutorialView::DEFAULT_TARGET_SORTING_ORDER);
  auto* pointer = view->ActivePointer();
  ASSERT_NE(pointer, nullptr);
  // The pointer hangs on the target itself, which makes the record's offset relative to that
  // object.
  EXPECT_EQ(pointer->gameObject()->Parent(), withCanvas);
  EXPECT_EQ(pointer->MyTransform()->LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(pointer->MyRectTransform()->AnchoredPosition(), engine::Vector2(30.0f, -40.0f));
  manager->CompleteTutorial(4, false);
  EXPECT_FALSE(ownCanvas->OverridesSorting());
  EXPECT_EQ(ownCanvas->SortingOrder(), 12);
  // The pointer is put back under its holder and scaled to zero, not destroyed, so the same
  // pointer can still be read here after the step has ended.
  EXPECT_EQ(pointer->gameObject()->Parent()->GetName(), "TutorialPointers");
  EXPECT_EQ(pointer->MyTransform()->LocalScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(pointer->IsShown());

  // No canvas of its own: one is added for the step and taken away after it; its highlight
  // follows the step.
  ASSERT_TRUE(manager->ShowTutorial(5));
  ASSERT_NE(withoutCanvas->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_TRUE(engine::HeadlessDriver::Find("Glow")->ActiveSelf());
  // A step without a blocker still undoes the lift of the one before.
  view->OnOkButtonClicked();
  EXPECT_FALSE(engine::HeadlessDriver::Find("Glow")->ActiveSelf());
  ASSERT_TRUE(manager->ShowTutorial(6));
  EXPECT_FALSE(Blocker()->ActiveSelf());
  // The added canvas is looked for after a frame has run, as a destroyed component may not be gone
  // at once.
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(withoutCanvas->GetComponent<engine::Canvas>(), nullptr);
}

// Screens stacked on each other may hold buttons of the same name: the one drawn on top is lifted,
// a later panel over an earlier one unless the earlier sorts above it.
TEST_F(TutorialViewTest, OfTwoShownObjectsOfTheNameTheOneOnTopIsLifted) {
  engine::GameObject* screen = engine::HeadlessDriver::Find("Screen");
  // Builds a panel under the shared screen with a StartButton inside. Both buttons have the same
  // name, so a test tells them apart by their parent.
  const auto panel = [screen](const char* name) {
    engine::GameObject* holder = engine::GameObject::Create(name, screen);
    holder->AddComponent<engine::RectTransform>();
    engine::GameObject* start = engine::GameObject::Create("StartButton", holder);
    start->AddComponent<engine::RectTransform>();
    return holder;
  };
  engine::GameObject* details = panel("Details");
  engine::GameObject* team = panel("Team");
  Add(16, false, true, "StartButton");
  Add(19, false, true, "StartButton");

  ASSERT_TRUE(manager->ShowTutorial(16));
  ASSERT_NE(view->TargetObject(), nullptr);
  // Neither panel has a canvas, so order among siblings decides: Team was created after Details
  // and is drawn over it.
  EXPECT_EQ(view->TargetObject()->Parent(), team);
  manager->CompleteTutorial(16, false);

  auto* detailsCanvas = details->AddComponent<engine::Canvas>();
  // With the override, Details sorts at 20 against the screen's 10, which outweighs Team's later
  // place among the siblings.
  detailsCanvas->SetOverrideSorting(engine::OverrideSorting::Yes);
  detailsCanvas->SetSortingOrder(20);
  ASSERT_TRUE(manager->ShowTutorial(19));
  ASSERT_NE(view->TargetObject(), nullptr);
  EXPECT_EQ(view->TargetObject()->Parent(), details);
}

TEST_F(TutorialViewTest, AMissingObjectIsFoundWhenItAppearsOrTheStepDoesNotLockThePlayer) {
  // Looked for again on the next frames: the screen may build it after asking for the step.
  Add(4, false, true, "LateButton");
  // Accepted although its object does not exist yet; the target stays null until the search finds
  // it.
  ASSERT_TRUE(manager->ShowTutorial(4));
  EXPECT_EQ(view->TargetObject(), nullptr);
  engine::GameObject* late = engine::GameObject::Create("LateButton", withCanvas->Parent());
  late->AddComponent<engine::RectTransform>();
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(view->TargetObject(), late);
  EXPECT_EQ(manager->CurrentTutorialId(), 4);
  manager->CompleteTutorial(4, false);

  // Never there, and nothing on the overlay to press: completed after a short wait.
  Add(5, false, true, "NoSuchButton");
  ASSERT_TRUE(manager->ShowTutorial(5));
  // Half the wait leaves the step on screen. The full wait added below makes one and a half, well
  // past the limit.
  engine::HeadlessDriver::Step(TutorialView::UNREACHABLE_STEP_SECONDS / 2.0f);
  EXPECT_EQ(manager->CurrentTutorialId(), 5);
  engine::HeadlessDriver::Step(TutorialView::UNREACHABLE_STEP_SECONDS);
  // The step ends as an ordinary completion: it is pending, and its blocker is gone, so the screen
  // can be used again.
  EXPECT_TRUE(manager->IsPending(5));
  EXPECT_FALSE(Blocker()->ActiveSelf());

  // With an OK button the player has a way on: the step stays.
  Add(6, true, true, "NoSuchButton");
  ASSERT_TRUE(manager->ShowTutorial(6));
  // Three times the wait, so the step is not just slow to end.
  engine::HeadlessDriver::Step(TutorialView::UNREACHABLE_STEP_SECONDS * 3.0f);
  EXPECT_EQ(manager->CurrentTutorialId(), 6);
}

TEST_F(TutorialViewTest, RevertingTheShownStepLetsTheNextStepShow) {
  Add(22, true, true, "StoryButton");
  Add(23, true, false);
  ASSERT_TRUE(manager->ShowTutorial(22));
  // Forced, so 22 becomes pending. What counts is the state after the revert: no current step, the
  // story button's canvas back to normal, and room for 23.
  manager->CompleteTutorial(22, true);
  EXPECT_TRUE(manager->RevertTutorial(22));
  EXPECT_EQ(manager->CurrentTutorialId(), -1);
  EXPECT_FALSE(ownCanvas->OverridesSorting());
  EXPECT_TRUE(manager->ShowTutorial(23));
}

} // namespace
