// The shipped tutorial level of each family danced through the real HUD and the event tutorial's
// window: each marker kind's demonstration loops until its OK is pressed, the kind is danced by
// touch until enough hits are good, the mix follows its message, and the chosen level is completed.

#include "battle/tutorial/TutorialBattle.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/IGraphicComponent.h"
#include "hud/tutorial/EventTutorialWindowView.h"
#include "hud/tutorial/QTETutorialPointer.h"
#include "hud/tutorial/TutorialMixMessageView.h"
#include "foundation/common/EnumNames.h"
#include "foundation/dialogs/DialogManager.h"
#include "tests/game/support/TutorialLevelWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Marivel {
namespace {

using engine::HeadlessDriver;
using engine::PointerAction;
using GUI::QTEMarkers::BaseEventView;

// One simulated frame. The delays below can be read against it: a tap held for 0.05 s lasts about
// three frames.
constexpr float FRAME = 1.0f / 60.0f;

// Plays one battle per tutorial family. The helpers note what they see frame by frame in the
// fields at the end of the class, and the test body judges those notes once the level is over.
class EventTutorialBattleTest : public testing::TestWithParam<Testing::TutorialFamily> {
protected:
  void SetUp() override {
    Testing::PrepareTutorialBattle(game, GetParam());
    // The fake backend keeps the result's callback in `held` until the test calls it, so the
    // account can be looked at both before and after the answer.
    game.backend->answer = FlowTesting::FakeBattleBackend::Answer::Hold;
  }

  // gtest runs this after a failed assertion too, so a battle may still be going or may never have
  // been registered. It is unpaused before it is taken down.
  void TearDown() override {
    if (Common::Container::ContainerManager::Contains<BattleManager>()) {
      BattleManager::Unpause();
      BattleDeinstaller::Run();
    }
  }

  // Path of the touch area below the marker's root, which differs by family; Bubble takes the
  // default case. `second` picks the area for the other finger of a Double.
  const char* AreaPath(bool second) const {
    switch (GetParam().type) {
    case QTEType::Waterfall: return second ? "Pivot/EndPoint/OtherInteractable" : "Pivot/EndPoint/Interactable";
    case QTEType::Reflect: return second ? "Moving/OtherInteractable" : "Moving/Interactable";
    default: return second ? "OtherInteractable" : "Interactable";
    }
  }

  engine::Vector2 PointOf(BaseEventView& view, bool second) const {
    engine::GameObject* part = view.gameObject()->FindChild(AreaPath(second));
    // A marker without that child is touched at its icon instead. With neither, the point is the
    // zero vector.
    if (part == nullptr) {
      part = second ? view.SecondIcon() : view.Icon();
    }
    return part != nullptr ? HeadlessDriver::ScreenPointOf(*part) : engine::Vector2{};
  }

  // Where a swipe's finger ends: the Bubble track's far end, or the Waterfall swipe's second slot.
  engine::Vector2 SwipeEnd(BaseEventView& view, engine::Vector2 from) {
    // The finger goes half as far again as the track's end: from x = 100 with the end at 300 it
    // stops at 100 + 200 * 1.5 = 400.
    if (engine::GameObject* end = view.gameObject()->FindChild("Slider/SliderBackgroundIcon")) {
      return from + (HeadlessDriver::ScreenPointOf(*end) - from) * 1.5f;
    }
    auto* hud = dynamic_cast<GUI::BattleUIManager*>(game.battle->BattleUI());
    IQTESlotsView* slots = hud != nullptr ? hud->GetQTESlots() : nullptr;
    engine::Transform* slot = slots != nullptr ? slots->GetTargetSlot(view.Target()->SecondTargetSlotIndex()) : nullptr;
    // The same overshoot counted from the slot: slot 300 and start 100 give 300 + 200 * 0.5 = 400.
    // Without a slot the end equals the start, so the finger stays where it is.
    return slot != nullptr ? HeadlessDriver::ScreenPointOf(*slot->gameObject()) +
                                 (HeadlessDriver::ScreenPointOf(*slot->gameObject()) - from) * 0.5f
                           : from;
  }

  // A pointer action waiting for its moment. `at` is compared with Time::TimeSinceStart, while the
  // event sent for it is stamped with UnscaledTime.
  struct Press {
    double at = 0.0;
    PointerAction action = PointerAction::Down;
    int pointer = 0;
    engine::Vector2 point{};
  };

  // A player's finger on every marker of the battle's pool: pressed when the marker's own timing
  // reads well, held for a hold's goal, two fingers for a double, slid along for a swipe.
  void TouchMarkers() {
    if (!pool) {
      pool = HeadlessDriver::Find("EventViewsPool");
    }
    const double now = engine::Time::TimeSinceStart();
    // Due actions go out in the order they were added. That keeps a finger's Move ahead of its Up
    // when both fall due in the same frame.
    for (auto it = presses.begin(); it != presses.end();) {
      if (it->at <= now) {
        engine::EventSystem::QueuePointer(it->action, it->pointer, it->point, engine::Time::UnscaledTime());
        it = presses.erase(it);
      } else {
        ++it;
      }
    }
    engine::GameObject* container = pool.Get();
    if (container == nullptr) {
      return;
    }
    for (int i = 0; i < container->ChildCount(); ++i) {
      auto* view = container->GetChild(i)->GetComponent<BaseEventView>();
      // An event is touched once, on the first frame its marker scores at least 0.85; a lower
      // score is tried again next frame. The event is remembered rather than the view, because a
      // pooled view can come back with another event.
      if (view == nullptr || !view->gameObject()->ActiveSelf() || view->Target() == nullptr || view->IsHiding() ||
          touched.contains(view->Target().get()) || view->GraphicComponent() == nullptr ||
          view->GraphicComponent()->GetScore() < 0.85f) {
        continue;
      }
      touched.insert(view->Target().get());
      // Even ids from 10 to 88, which leaves the next odd id free for a Double's second finger.
      // The first marker gets 12, the 40th gets 10, and the 41st gets 12 again, long after its
      // first use has ended.
      const int pointer = 10 + 2 * static_cast<int>(touched.size() % 40);
      const engine::Vector2 point = PointOf(*view, false);
      engine::EventSystem::QueuePointer(PointerAction::Down, pointer, point, engine::Time::UnscaledTime());
      const EventModel& model = *view->Target();
      ++kinds[model.EventType()];
      switch (model.EventType()) {
      case EventTypes::Hold:
        // The finger stays down 0.1 s beyond the goal time, so the hold is not cut short by frame
        // rounding.
        presses.push_back({now + model.GoalTime() + 0.1, PointerAction::Up, pointer, point});
        break;
      case EventTypes::Double: {
        const engine::Vector2 other = PointOf(*view, true);
        engine::EventSystem::QueuePointer(PointerAction::Down, pointer + 1, other, engine::Time::UnscaledTime());
        // Both fingers land in the same frame and are lifted together.
        presses.push_back({now + 0.05, PointerAction::Up, pointer, point});
        presses.push_back({now + 0.05, PointerAction::Up, pointer + 1, other});
        break;
      }
      case EventTypes::Swipe: {
        const engine::Vector2 end = SwipeEnd(*view, point);
        // Twelve even steps, 0.02 s apart: k = 6 is halfway at 0.12 s, and k = 12 reaches the end
        // at 0.24 s. The finger then rests there until it is lifted at 0.3 s.
        for (int k = 1; k <= 12; ++k) {
          presses.push_back({now + 0.02 * k, PointerAction::Move, pointer, point + (end - point) * (k / 12.0f)});
        }
        presses.push_back({now + 0.3, PointerAction::Up, pointer, end});
        break;
      }
      default: presses.push_back({now + 0.05, PointerAction::Up, pointer, point}); break;
      }
    }
  }

  // What the demonstration shows (the row, the marker, the finger, the rating word) lies inside
  // the camera's picture; a graphic drawn by the camera that falls off it is noted by name.
  void NoteOutsidePicture(const engine::Camera& camera) {
    // Viewport coordinates run from 0 to 1 across the picture, so this allows 0.2 % of its size
    // for rounding at the edges.
    constexpr float Slack = 0.002f;
    for (engine::Graphic* graphic : engine::Graphic::AllGraphics()) {
      // Only graphics whose root canvas is drawn by this camera count, and only if they can be
      // seen: a colour alpha of 0.5 in a group at 0.01 gives 0.005 and is skipped.
      engine::Canvas* canvas = graphic->IsActiveAndEnabled() ? graphic->GetCanvas() : nullptr;
      engine::RectTransform* rect = graphic->GetRectTransform();
      if (canvas == nullptr || rect == nullptr || canvas->RootCanvas()->WorldCamera() != &camera ||
          graphic->GetColor().a * engine::CanvasGroup::EffectiveAlpha(graphic->gameObject()) <= 0.01f) {
        continue;
      }
      for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const engine::Vector3 at = camera.WorldToViewportPoint(corner);
        if (at.x < -Slack || at.x > 1.0f + Slack || at.y < -Slack || at.y > 1.0f + Slack) {
          outsidePicture.insert(graphic->gameObject()->GetName());
          break;
        }
      }
    }
  }

  // The window's OK, pressed once its demonstration has shown the gesture with the finger on it.
  void AnswerWindow() {
    const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
    auto* window = dialogs != nullptr ? dialogs->GetDialog<GUI::EventTutorialWindowView>() : nullptr;
    if (window == nullptr || window->IsClosed()) {
      return;
    }
    if (window->IsDemonstrating()) {
      demonstrated.insert(window->Data().EventType);
      // The demonstration camera draws into the texture that the window's picture shows.
      engine::GameObject* eye = window->Data().Camera;
      const auto* camera = eye != nullptr ? eye->GetComponent<engine::Camera>() : nullptr;
      const engine::RenderTexturePtr& texture = window->Texture();
      // Stays false after a single bad frame, so the final check covers every demonstration frame
      // seen.
      drawnIntoPicture = drawnIntoPicture && camera != nullptr && texture != nullptr && texture->IsCreated() &&
                         camera->TargetTexture() == texture && window->DemonstrationImage()->Texture() == texture;
      if (texture != nullptr) {
        // Kept past the window's life, so the test can still ask each texture whether it was
        // released.
        pictures.insert(texture);
      }
      if (camera != nullptr) {
        NoteOutsidePicture(*camera);
      }
    }
    // The click closes the window, which is gone afterwards.
    const auto type = window->Data().EventType;
    // Noted only when the click went through. The vector keeps order and repeats, so a window
    // confirmed twice would show up in the comparison at the end.
    if (window->IsOkButtonShown() && HeadlessDriver::Click(window->OkButton()->gameObject())) {
      confirmed.push_back(type);
    }
  }

  // Each frame ticks first and then reacts to what the tick produced, the window before the
  // markers. The condition is asked once more after the loop, so success in the last frame still
  // counts.
  bool RunUntil(const std::function<bool()>& done, float gameSeconds) {
    for (float t = 0.0f; t < gameSeconds; t += FRAME) {
      if (done()) {
        return true;
      }
      engine::Engine::Tick(FRAME);
      AnswerWindow();
      TouchMarkers();
      if (auto* hud = game.battle != nullptr ? game.battle->BattleUI() : nullptr) {
        auto* mix = dynamic_cast<GUI::TutorialMixMessageView*>(hud->TutorialMixMessageView());
        // Latched, because the message may be gone again by the time the test looks.
        mixShown = mixShown || (mix != nullptr && mix->IsShown());
        // Once a window has closed, nothing of its demonstration is left over the battle.
        const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
        engine::Transform* views = hud->EventTutorialEventViewsContainer();
        if (!confirmed.empty() && dialogs != nullptr && dialogs->GetDialog<GUI::EventTutorialWindowView>() == nullptr &&
            views != nullptr && views->gameObject()->ActiveInHierarchy()) {
          demonstrationLeftOver = true;
        }
      }
    }
    return done();
  }

  Soak::HeadlessBattle game;
  engine::Ref<engine::GameObject> pool;
  // Used for identity only; the pointers are not dereferenced through this set.
  std::set<const EventModel*> touched;
  std::vector<Press> presses;
  std::map<EventTypes, int> kinds;
  std::set<EventTypes> demonstrated;
  std::vector<EventTypes> confirmed;
  bool mixShown = false;
  bool demonstrationLeftOver = false;
  bool drawnIntoPicture = true;
  std::set<engine::RenderTexturePtr> pictures;
  std::set<std::string> outsidePicture;
};

TEST_P(EventTutorialBattleTest, TheTutorialLevelIsTaughtKindByKindAndCompletesTheChosenLevel) {
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.battle->IsTutorialMode());
  // On a timeout the message tells which segment the tutorial was stuck in and how far it had
  // come.
  ASSERT_TRUE(RunUntil([&] { return game.LevelCompleted(); }, 400.0f))
      << "segment " << game.battle->Tutorial()->CurrentBrake() << " at " << game.battle->Tutorial()->Progress() << "/"
      << game.battle->Tutorial()->Goal();

  const auto level = TutorialLevelsDatabase::GetLevelById(GetParam().tutorialId);
  std::vector<EventTypes> taught;
  // The level's own data gives the expected kinds in teaching order. Break entries are left out,
  // as no window is expected for them.
  for (const auto& entry : level->EventsTutorialData) {
    if (entry.EventType != EventTypes::Break) {
      taught.push_back(entry.EventType);
      EXPECT_TRUE(demonstrated.contains(entry.EventType)) << static_cast<int>(entry.EventType);
      // `kinds` counts touches, not hits. Some touches may miss, so there must be at least as many
      // as the hits the entry asks for.
      EXPECT_GE(kinds[entry.EventType], entry.NonMissCount) << static_cast<int>(entry.EventType);
    }
  }
  // Equal vectors mean one confirmation per taught entry, in the level's order.
  EXPECT_EQ(confirmed, taught);
  EXPECT_TRUE(mixShown);
  EXPECT_FALSE(demonstrationLeftOver);
  EXPECT_TRUE(drawnIntoPicture);
  EXPECT_EQ(outsidePicture, std::set<std::string>{});
  // A set of distinct textures as large as the list of kinds means that no two windows shared one.
  EXPECT_EQ(pictures.size(), taught.size());
  for (const auto& texture : pictures) {
    EXPECT_FALSE(texture->IsCreated()) << "a closed window's texture is released";
  }
  // One result is sent, and it carries the chosen story level's id, not the tutorial level's.
  ASSERT_EQ(game.backend->calls.size(), 1u);
  EXPECT_EQ(game.backend->calls.front().levelId, game.app->SelectedStageId);

  // The family counts as learnt only once the backend has the result.
  const auto family = static_cast<std::size_t>(GetParam().type);
  // A tick with the answer still held back must leave the flag alone.
  engine::Engine::Tick(FRAME);
  EXPECT_FALSE(game.account->TutorialModeFinished[family]);
  ASSERT_EQ(game.backend->held.size(), 1u);
  // Delivers the held answer; the flag is then read after one more tick.
  game.backend->held.front()({});
  engine::Engine::Tick(FRAME);
  EXPECT_TRUE(game.account->TutorialModeFinished[family]);
}

// The family's name becomes the test's suffix, so a failure names the family instead of an index.
INSTANTIATE_TEST_SUITE_P(Families, EventTutorialBattleTest, testing::ValuesIn(Testing::TutorialFamilies),
                         [](const testing::TestParamInfo<Testing::TutorialFamily>& info) {
                           return Common::EnumName(info.param.type);
                         });

} // namespace
} // namespace Marivel
