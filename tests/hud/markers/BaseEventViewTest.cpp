/*
 * Tests the life cycle of a marker view with its graphic and location parts replaced by fakes, so
 * only the view's own logic and timing are at work. A view is activated, subscribed to, shown and
 * hidden; Hide waits for the fade-out returned by the graphic part, then for a fixed delay, and
 * then raises Hidden. The fakes record the calls they get, and the fixture records each Hidden
 * with its time. The main concern is that a view is reused, so a hide left over from one showing
 * must not touch the next.
 */
#include "hud/markers/BaseEventView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/markers/IGraphicComponent.h"
#include "hud/markers/ILocationComponent.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::HeadlessDriver;
using Marivel::EventModel;
using Marivel::EventModelPtr;
using Marivel::EventTypes;
using Marivel::IEventView;
using Marivel::GUI::QTEMarkers::BaseEventView;
using Marivel::GUI::QTEMarkers::TapData;

// Length in seconds of the fake's fade-out. The tests add BaseEventView::HIDDEN_DELAY to it to
// know when Hidden is due.
constexpr float FADE_OUT = 0.5f;

// A graphic component that only records what the view asks of it.
class FakeGraphic : public engine::Component, public Marivel::GUI::QTEMarkers::IGraphicComponent {
public:
  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view; }
  void Init(BaseEventView& owner) override { view = &owner; }
  void Work(const EventModelPtr& shown, BaseEventView&) override {
    target = shown;
    calls.push_back("Work");
  }
  void Shown(const EventModelPtr&, BaseEventView&) override {}
  void SecondPass(const EventModelPtr&, BaseEventView&) override {}
  void Destroy() override {}
  bool InteractedOnce() const override { return false; }
  bool StoppedInteractingOnce() const override { return false; }
  engine::GameObject* Icon() const override { return nullptr; }
  engine::GameObject* SecondIcon() const override { return nullptr; }
  engine::Vector3 IconPosition() const override { return {}; }
  engine::Vector3 SecondPosition() const override { return {}; }
  void Link(BaseEventView*) override {}
  void Unlink() override {}
  // Keeps each value in order, so a test can see repeated calls as well as the final state.
  void TurnInteractable(bool value) override { turned.push_back(value); }
  float GetScore() const override { return score; }
  MarkerRecordPtr UpdateSprites(int) override { return nullptr; }
  void ShowResultEffect(const Marivel::EventResult&) override {}
  void ShowAbilityEffect(const std::string&) override {}
  void OnPointerDown(const TapData&) override { calls.push_back("Down"); }
  void OnPointerUp(const TapData&) override {}
  void OnDrag(const TapData&) override {}
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  platform::tween::TweenPtr Hide() override {
    // The faded value lives in a shared pointer captured by both lambdas, because the tween goes
    // on using it after this method has returned. Nothing visible fades; only the duration
    // matters.
    auto fade = std::make_shared<float>(1.0f);
    return platform::tween::Tweens::To<float>([fade] { return *fade; }, [fade](float v) { *fade = v; }, 0.0f, FADE_OUT);
  }
  void Dispose() override { calls.push_back("Dispose"); }

  EventModelPtr target;
  BaseEventView* view = nullptr;
  float score = 0.0f;
  std::vector<bool> turned;
  std::vector<std::string> calls;
};

class FakeLocation : public engine::Component, public Marivel::GUI::QTEMarkers::ILocationComponent {
public:
  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return nullptr; }
  void Init(BaseEventView&) override {}
  void Work(const EventModelPtr& shown, BaseEventView& owner) override {
    target = shown;
    // Calls back into the view from inside Work, so the view must cope with a change of its
    // interactable state while it is being shown.
    owner.SetIsInteractable(false);
  }
  void Shown(const EventModelPtr&, BaseEventView&) override {}
  void SecondPass(const EventModelPtr&, BaseEventView&) override {}
  void Destroy() override {}
  void SetLocation(engine::Vector3) override {}
  void Stop() override {}
  void Dispose() override {}

  EventModelPtr target;
};

// Builds a model in which only the type varies, so the type alone tells one showing from another.
EventModelPtr Event(EventTypes type) {
  return std::make_shared<EventModel>(1, type, 0.0f, 1.0f, 0.0f, 100.0f, engine::Vector2{}, engine::Vector2{}, 0, 0, 0,
                                      0, 1, 0.0f, false);
}

class BaseEventViewTest : public testing::Test {
protected:
  void SetUp() override {
    object = engine::GameObject::Create("Marker");
    // The fakes are already on the object when the view's Init runs. The raw pointers stay usable
    // while the marker object lives, and the tests do not destroy it.
    graphic = object->AddComponent<FakeGraphic>();
    object->AddComponent<FakeLocation>();
    view = object->AddComponent<BaseEventView>();
    view->Init();
  }
  // Subscribes as the battle does each time it takes the view.
  void TakeAndShow(const EventModelPtr& model) {
    // A finished hide leaves the object inactive, so a reused view has to be switched on again
    // before Show.
    view->gameObject()->SetActive(true);
    // A new handler is added on each take. This relies on Hidden dropping its subscribers once
    // raised; otherwise a reused view would record one hide several times.
    view->Hidden().Add([this](EventTypes type, IEventView* hidden) {
      hiddenTypes.push_back(type);
      hiddenAt.push_back(engine::Time::TimeSinceStart());
      EXPECT_EQ(hidden, view);
    });
    view->Show(model);
  }

  engine::GameObject* object = nullptr;
  FakeGraphic* graphic = nullptr;
  BaseEventView* view = nullptr;
  std::vector<EventTypes> hiddenTypes;
  std::vector<double> hiddenAt;
};

TEST_F(BaseEventViewTest, HiddenIsRaisedOnce1Point3SecondsAfterTheFadeOut) {
  TakeAndShow(Event(EventTypes::Hold));
  const double hideAt = engine::Time::TimeSinceStart();
  view->Hide();
  // Ends 0.05 seconds before Hidden is due, and the next step ends 0.05 seconds after it. The
  // measured time may be off by 0.04, which allows for whole frames.
  HeadlessDriver::Step(FADE_OUT + BaseEventView::HIDDEN_DELAY - 0.05f);
  EXPECT_TRUE(hiddenTypes.empty());
  EXPECT_TRUE(object->ActiveSelf());
  HeadlessDriver::Step(0.1f);
  // The handler still gets the type Hold, although the view's target is null by the time the test
  // looks at it.
  ASSERT_EQ(hiddenTypes, std::vector<EventTypes>{EventTypes::Hold});
  EXPECT_NEAR(hiddenAt.front() - hideAt, FADE_OUT + BaseEventView::HIDDEN_DELAY, 0.04);
  EXPECT_EQ(view->Target(), nullptr);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(view->Hidden().HasSubscribers()) << "Hidden subscribers are one-shot";
}

TEST_F(BaseEventViewTest, ASecondHideRaisesHiddenOnlyOnce) {
  TakeAndShow(Event(EventTypes::Tap));
  view->Hide();
  HeadlessDriver::Step(0.3f);
  // Comes 0.3 seconds into the 0.5 second fade-out, so two hides overlap. The long step afterwards
  // leaves time for a second Hidden to appear.
  view->Hide();
  HeadlessDriver::Step(5.0f);
  EXPECT_EQ(hiddenTypes.size(), 1u);
}

TEST_F(BaseEventViewTest, AStaleFadeOutNeverHidesAViewShownAgain) {
  // Hidden twice: the view returns to its pool after the first and is taken again at once.
  TakeAndShow(Event(EventTypes::Tap));
  view->Hide();
  HeadlessDriver::Step(0.2f);
  view->Hide();
  // Goes frame by frame to stop right at the first Hidden, since one large step would run past the
  // moment when leftovers of the other Hide could still be pending. The limit of 600 frames keeps
  // a missing Hidden from looping forever.
  for (int frame = 0; frame < 600 && hiddenTypes.empty(); ++frame) {
    HeadlessDriver::Frames(1);
  }
  ASSERT_EQ(hiddenTypes.size(), 1u);
  TakeAndShow(Event(EventTypes::Double));
  // Long enough for a leftover hide to run out. If one did, it would raise a second Hidden, clear
  // the target or switch the object off, and each of these is checked.
  HeadlessDriver::Step(3.0f);
  EXPECT_EQ(hiddenTypes.size(), 1u);
  EXPECT_TRUE(object->ActiveSelf());
  ASSERT_NE(view->Target(), nullptr);
  EXPECT_EQ(view->Target()->EventType(), EventTypes::Double);

  // Shown again while a fade-out is still on its way.
  view->Hide();
  // At 0.4 of 0.5 seconds the fade-out is unfinished, so Show has to cancel a hide that has not
  // yet reached its delay.
  HeadlessDriver::Step(0.4f);
  TakeAndShow(Event(EventTypes::Swipe));
  HeadlessDriver::Step(3.0f);
  EXPECT_EQ(hiddenTypes.size(), 1u);
  ASSERT_NE(view->Target(), nullptr);
  EXPECT_EQ(view->Target()->EventType(), EventTypes::Swipe);
}

TEST_F(BaseEventViewTest, InteractabilityReachesTheGraphicOnlyWhenItChanges) {
  // The view starts out not interactable, so this first call changes nothing and is not passed on.
  // Of the four calls only the second and the fourth are changes, which leaves true, false.
  view->SetIsInteractable(false);
  EXPECT_TRUE(graphic->turned.empty());
  view->SetIsInteractable(true);
  view->SetIsInteractable(true);
  view->SetIsInteractable(false);
  EXPECT_EQ(graphic->turned, (std::vector<bool>{true, false}));
}

TEST_F(BaseEventViewTest, FinishReportsTheCurrentRatioAndDisposeSilencesInteract) {
  std::vector<float> ratios;
  view->Interact().Add([&](float ratio) { ratios.push_back(ratio); });
  TakeAndShow(Event(EventTypes::Tap));
  // Finish takes its ratio from the graphic part's score, here -0.4, while OnInteract passes on
  // the ratio it is given.
  graphic->score = -0.4f;
  view->Finish();
  view->OnInteract(0.8f);
  EXPECT_EQ(ratios, (std::vector<float>{-0.4f, 0.8f}));

  view->SimulateTap();
  EXPECT_EQ(graphic->calls.back(), "Down") << "simulated input skips the hit test";

  view->Dispose();
  // After Dispose the call must reach no subscriber, so the count stays at the two ratios from
  // before.
  view->OnInteract(0.5f);
  EXPECT_EQ(ratios.size(), 2u);
  EXPECT_EQ(graphic->calls.back(), "Dispose");
}

} // namespace
