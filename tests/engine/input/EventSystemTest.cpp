/*
 * Drives simulated pointers through the event system and checks who receives what. Most tests
 * build a canvas with buttons or probes, send presses and moves through the driver, and compare
 * the recorded events or click counts. The driver delivers its input within the call, whereas the
 * Queue functions wait for the next Tick. The cases cover press ownership, drags, topmost targets,
 * box colliders, the one-frame flags of Input and the times carried by events.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IMouseDownHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Driver = HeadlessDriver;

namespace {

// Writes every pointer event it gets, with the positions the event carried.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
  // A copy of the event's values at delivery, so later moves cannot change what was recorded. The
  // object is kept by name and left empty when nothing lies under the pointer.
  struct Entry {
    std::string what;
    Vector2 position;
    Vector2 pressPosition;
    std::string overObject;
  };
  std::vector<Entry> entries;

  // Reduces the entries to their kinds, letting a test compare the order alone.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Entry& e : entries) {
      names.push_back(e.what);
    }
    return names;
  }

  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }

private:
  void Note(const char* what, const PointerEventData& d) {
    GameObject* over = d.CurrentRaycastObject();
    entries.push_back({what, d.position, d.pressPosition, over != nullptr ? over->GetName() : ""});
  }
};

// Canvas (0, 0) is screen (960, 540); see UiTestScene.h.
constexpr Vector2 Centre{960.0f, 540.0f};

// The probe sits on an image because the raycast needs a graphic to hit.
PointerProbe* AddProbe(GameObject* parent, const std::string& name, Vector2 position, Vector2 size = {100.0f, 100.0f}) {
  return uitest::AddImage(parent, name, position, size)->gameObject()->AddComponent<PointerProbe>();
}

using Names = std::vector<std::string>;

} // namespace

TEST(EventSystem, ButtonIsClickedThroughTheEventSystemOnlyWhileInteractable) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  int clicks = 0;
  Button* button = uitest::AddButton(ui.root->gameObject(), "Ok", {200.0f, -100.0f}, {160.0f, 60.0f}, &clicks);
  int editorWired = 0;
  // Stands apart from the listener that counts clicks, to show which of the two RemoveAllListeners
  // takes away.
  button->OnClick().AddPersistentListener([&] { ++editorWired; });

  EXPECT_TRUE(Driver::Click(button->gameObject()));
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  Driver::Click(button->gameObject());
  // Made interactable again, so that the next refused click can only be due to the group.
  button->SetInteractable(true);
  auto* group = ui.root->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Driver::Click(button->gameObject());
  EXPECT_EQ(clicks, 1);

  group->SetInteractable(true);
  // Removes the listener behind clicks but not the persistent one, so the last click raises
  // editorWired alone.
  button->OnClick().RemoveAllListeners();
  Driver::Click(button->gameObject());
  EXPECT_EQ(clicks, 1);
  // Two of the four clicks got through: the first and the last. Both refused clicks skipped the
  // persistent listener too.
  EXPECT_EQ(editorWired, 2);
}

TEST(EventSystem, DragStartsPastTheThresholdAndCarriesThePressPosition) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  PointerProbe* probe = AddProbe(ui.root->gameObject(), "Knob", {0.0f, 0.0f});

  // Presses at the centre and releases at the last point. The knob reaches 50 to each side, so the
  // moves by 6 and 30 stay on it and the move by 300 leaves it.
  Driver::SendPointerPath(
      {Centre, Centre + Vector2{6.0f, 0.0f}, Centre + Vector2{30.0f, 0.0f}, Centre + Vector2{300.0f, 0.0f}});

  // Moving by 6 raises nothing. Moving by 30 raises begin and drag together, and the release far
  // away gives up and end but no click.
  Names expected{"enter", "down", "begin", "drag", "exit", "drag", "up", "end"};
  EXPECT_EQ(probe->Names(), expected);
  for (const PointerProbe::Entry& e : probe->entries) {
    // Holds for the enter event as well, although it is delivered before down.
    EXPECT_EQ(e.pressPosition, Centre) << e.what;
  }
  EXPECT_EQ(probe->entries[2].position, (Centre + Vector2{30.0f, 0.0f}));
  EXPECT_EQ(probe->entries[2].overObject, "Knob");
  // The last drag happens away from the knob: nothing is under the pointer there.
  EXPECT_EQ(probe->entries[5].position, (Centre + Vector2{300.0f, 0.0f}));
  EXPECT_EQ(probe->entries[5].overObject, "");
}

TEST(EventSystem, PressOwnerGetsTheUpWhenThePointerLeavesAndNobodyIsClicked) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  // The press (and the drag, the probe takes drags) stays with A all the way to B.
  int clicksA = 0;
  int clicksB = 0;
  Button* a = uitest::AddButton(ui.root->gameObject(), "A", {-200.0f, 0.0f}, {100.0f, 100.0f}, &clicksA);
  Button* b = uitest::AddButton(ui.root->gameObject(), "B", {200.0f, 0.0f}, {100.0f, 100.0f}, &clicksB);
  PointerProbe* probeA = a->gameObject()->AddComponent<PointerProbe>();
  PointerProbe* probeB = b->gameObject()->AddComponent<PointerProbe>();

  // A single jump of 400 from A to B, with no stop between them.
  Driver::SendPointerPath({Centre + Vector2{-200.0f, 0.0f}, Centre + Vector2{200.0f, 0.0f}});
  // The exit comes before begin because the pointer has already left A when the drag is
  // recognised; A still gets the rest of the gesture.
  EXPECT_EQ(probeA->Names(), (Names{"enter", "down", "exit", "begin", "drag", "up", "end"}));
  // B is merely hovered: the pointer enters it and exits once released, with no down or up.
  EXPECT_EQ(probeB->Names(), (Names{"enter", "exit"}));
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);
}

TEST(EventSystem, ButtonInsideADragAreaLosesItsPressToTheDrag) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  PointerProbe* list = AddProbe(ui.root->gameObject(), "List", {0.0f, 0.0f}, {600.0f, 600.0f});
  int clicks = 0;
  // A child of the list, so a press at the centre lands on the button while the list around it
  // takes the drags.
  uitest::AddButton(list->gameObject(), "Row", {0.0f, 0.0f}, {200.0f, 50.0f}, &clicks);

  // Moves 15 up and back again. The release is over the button where it was pressed, yet the drag
  // has already cancelled the click.
  Driver::SendPointerPath({Centre, Centre + Vector2{0.0f, 15.0f}, Centre});
  EXPECT_EQ(clicks, 0);
  // The list sees no down or up, since the button took the press, but it is entered along with its
  // child and receives the whole drag.
  EXPECT_EQ(list->Names(), (Names{"enter", "begin", "drag", "drag", "end", "exit"}));

  // A move of 5 is too short to start a drag, so the button keeps its press and is clicked.
  Driver::SendPointerPath({Centre, Centre + Vector2{0.0f, 5.0f}});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TwoPointersHoldTheirOwnPresses) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  int clicksA = 0;
  int clicksB = 0;
  uitest::AddButton(ui.root->gameObject(), "A", {-200.0f, 0.0f}, {100.0f, 100.0f}, &clicksA);
  uitest::AddButton(ui.root->gameObject(), "B", {200.0f, 0.0f}, {100.0f, 100.0f}, &clicksB);

  // The last argument is the pointer id; each id keeps its own pressed object until its own
  // release.
  Driver::PointerDown(Centre + Vector2{-200.0f, 0.0f}, 0);
  Driver::PointerDown(Centre + Vector2{200.0f, 0.0f}, 1);
  EXPECT_EQ(Input::TouchCount(), 2);
  // The second pointer lifts first: B is clicked and A's press stays held by pointer 0.
  Driver::PointerUp(Centre + Vector2{200.0f, 0.0f}, 1);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(Input::TouchCount(), 1);
  Driver::PointerUp(Centre + Vector2{-200.0f, 0.0f}, 0);
  EXPECT_EQ(clicksA, 1);
}

TEST(EventSystem, TopmostTargetFollowsSortingThenHierarchy) {
  uitest::UiScene back = uitest::MakeCameraCanvas("Back", nullptr, 5);
  // Shares the camera of the back canvas, so the two are ranked by sorting alone.
  uitest::UiScene front = uitest::MakeCameraCanvas("Front", back.camera, 0);
  Image* inBack = uitest::AddImage(back.root->gameObject(), "InBack", {0.0f, 0.0f}, {100.0f, 100.0f});
  Image* parent = uitest::AddImage(front.root->gameObject(), "Parent", {0.0f, 0.0f}, {100.0f, 100.0f});
  Image* child = uitest::AddImage(parent->gameObject(), "Child", {0.0f, 0.0f}, {50.0f, 50.0f});
  Image* sibling = uitest::AddImage(front.root->gameObject(), "Sibling", {0.0f, 0.0f}, {100.0f, 100.0f});
  // One tick after building; the changes made further down are seen by Raycast without another.
  Engine::Tick(0.016f);
  auto top = [] {
    GameObject* hit = EventSystem::Raycast(Centre).gameObject.Get();
    return hit != nullptr ? hit->GetName() : "";
  };

  // Sorting order 5 beats the later canvas.
  EXPECT_EQ(top(), "InBack");
  // Now below the front canvas's 0, so the front wins. Within it, Sibling comes last in the
  // hierarchy and lies on top.
  back.canvas->SetSortingOrder(-1);
  EXPECT_EQ(top(), "Sibling");
  // Puts Sibling beneath Parent, and a child lies above its own parent.
  sibling->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(top(), "Child");
  child->SetRaycastTarget(false);
  EXPECT_EQ(top(), "Parent");
  auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
  // Takes Parent and everything under it out of the raycast, which leaves Sibling.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(top(), "Sibling");
  // The layer outranks the order: the front canvas still has the higher order, 0 against -1, yet
  // falls behind.
  front.canvas->SetSortingLayer(-1);
  EXPECT_EQ(top(), "InBack");
  inBack->gameObject()->SetActive(false);
  EXPECT_EQ(top(), "Sibling");
}

// A graphic shrunk to scale 0 (a hint waiting to grow in) takes no press, wherever it lies.
TEST(EventSystem, AGraphicScaledToNothingCoversNoPoint) {
  uitest::UiScene scene = uitest::MakeCameraCanvas("Screen", nullptr, 0);
  uitest::AddImage(scene.root->gameObject(), "Button", {0.0f, 0.0f}, {200.0f, 200.0f});
  Image* hint = uitest::AddImage(scene.root->gameObject(), "Hint", {300.0f, 300.0f}, {400.0f, 90.0f});
  Engine::Tick(0.016f);
  auto top = [](Vector2 point) {
    GameObject* hit = EventSystem::Raycast(point).gameObject.Get();
    return hit != nullptr ? hit->GetName() : "";
  };
  EXPECT_EQ(top(Centre), "Button");
  EXPECT_EQ(top(Centre + Vector2{300.0f, 300.0f}), "Hint");
  // The second scale flattens only the height. The hint is then a line passing exactly through the
  // probed point, and even that must not count as a hit.
  for (Vector3 scale : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{1.0f, 0.0f, 1.0f}}) {
    hint->transform()->SetLocalScale(scale);
    // Guards against a collapsed graphic matching points far outside its place, here the centre.
    EXPECT_EQ(top(Centre), "Button");
    EXPECT_EQ(top(Centre + Vector2{300.0f, 300.0f}), "");
  }
}

TEST(EventSystem, PressOnABoxColliderThroughTheMainCamera) {
  class Listener : public Component, public IMouseDownHandler {
  public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
  };
  // The tag marks it as the main camera, through which presses on colliders are cast.
  Camera* camera = uitest::MakeCamera("Main", CameraProjection::Perspective, Camera::MainCameraTag);
  camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  GameObject* crate = GameObject::Create("Crate");
  // A cube of 2 around the origin, straight ahead of a camera ten units away, so the screen centre
  // hits it.
  crate->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
  auto* listener = crate->AddComponent<Listener>();

  Driver::PointerDown(Centre);
  Driver::PointerUp(Centre);
  EXPECT_EQ(listener->presses, 1);
  // Near the screen's corner the ray passes the crate, and the count stays at 1.
  Driver::PointerDown({100.0f, 100.0f});
  EXPECT_EQ(listener->presses, 1);
}

TEST(Input, PrimaryPointerDownAndUpHoldForOneFrame) {
  // Queued input is not visible to Input until the tick that follows.
  EventSystem::QueuePointerDown(0, {10.0f, 20.0f});
  Engine::Tick(0.016f);
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::IsPointerPressed());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{10.0f, 20.0f}));
  Engine::Tick(0.016f);
  // The down flag lasts one frame, even though the pointer has not been lifted.
  EXPECT_FALSE(Input::GetPointerDown());
  // A second pointer goes down in the same frame as the first goes up. Only pointer 0 feeds these
  // flags, so there is an up, no down and nothing pressed.
  EventSystem::QueuePointerDown(1, {50.0f, 50.0f});
  EventSystem::QueuePointerUp(0, {12.0f, 20.0f});
  Engine::Tick(0.016f);
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::IsPointerPressed());
}

// Keeps the times each press and release was delivered with.
class TimeProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
  std::vector<double> pressTimes;
  std::vector<double> upTimes;
  // Stores the time of the press, whereas the release below stores the time of the event itself.
  void OnPointerDown(PointerEventData& data) override { pressTimes.push_back(data.pressTime); }
  void OnPointerUp(PointerEventData& data) override { upTimes.push_back(data.eventTime); }
};

TEST(EventSystem, ActionsCarryTheDeviceTimeTheyHappenedAt) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  // The probe makes Pad a raycast target; the time probe is then added to the same object and
  // receives the same events.
  AddProbe(ui.root->gameObject(), "Pad", {0.0f, 0.0f});
  auto* times = GameObject::Find("Pad")->AddComponent<TimeProbe>();
  // Runs the clock on by a second, so that 0.9 lies in the past when the press is delivered.
  Engine::Advance(1.0f, 0.25f);

  // Pressed between two frames: the press keeps its own time, not the frame's.
  EventSystem::QueuePointerDown(0, Centre, 0.9);
  Engine::Tick(0.25f);
  // No time, or a time ahead of the clock, counts as the frame's time.
  EventSystem::QueuePointerUp(0, Centre, 99.0);
  Engine::Tick(0.25f);
  // Taken before the next tick moves the clock, as the release must carry this frame's time.
  const double upFrame = Time::UnscaledTime();
  EventSystem::QueuePointerDown(0, Centre);
  Engine::Tick(0.25f);

  ASSERT_EQ(times->pressTimes.size(), 2u);
  EXPECT_DOUBLE_EQ(times->pressTimes[0], 0.9);
  // No tick has followed the second press, so the clock still shows the time of its frame.
  EXPECT_DOUBLE_EQ(times->pressTimes[1], Time::UnscaledTime());
  ASSERT_EQ(times->upTimes.size(), 1u);
  EXPECT_DOUBLE_EQ(times->upTimes[0], upFrame);
}
