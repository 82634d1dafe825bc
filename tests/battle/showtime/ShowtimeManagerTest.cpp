/*
 * Checks when a Showtime darkens the stage, when it ends and what is put back. A test builds a
 * manager with Make, starts a Showtime through IncreaseProgress with a duration, moves game time
 * with RunTo and then reads the dancer's flags, the two scene objects and the calls counted by the
 * fake stage. Darkening comes about 3.5 s after the start if the Showtime is still running, and
 * the end starts a fade-out that switches the darkness off when its clip is over. Scene objects,
 * dancers and clock outlive a Make, so tests with several cases measure from the current time.
 */
#include "battle/showtime/ShowtimeManager.h"

#include "battle/showtime/BlackPlane.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Marivel {
namespace {

// Counts the calls the manager makes on the stage. Make creates a new one, so the counters start
// at 0 with each manager.
class FakeStage : public IShowtimeStage {
public:
  explicit FakeStage(QTEType family_) : family(family_) {}
  QTEType LevelQTEType() const override { return family; }
  void RestartCameraSequence() override { ++cameraRestarts; }
  void HideQTESlots() override { ++slotHides; }
  void ShowQTESlots() override { ++slotShows; }
  QTEType family;
  int cameraRestarts = 0, slotHides = 0, slotShows = 0;
};

// Used both as the clip's length and in the waiting times, so the two stay in step.
constexpr float FADE_OUT = 0.5f;

// The stage of a battle scene: the black-room effect and the black plane (its fade-out clip lasts
// half a second), both off; game time runs from 0 in 50 ms frames.
class ShowtimeManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::RegisterLocalPlayer("Player1");
    blackRoom = engine::GameObject::Create("BlackRoom");
    blackRoom->SetActive(false);
    plane = engine::GameObject::Create("BlackPlane");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Idle", 1.0f}));
    controller->AddState("FadeOut",
                         std::make_shared<engine::AnimationClip>(engine::AnimationClip{"fadeout", FADE_OUT}));
    plane->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    // The manager's constructor is not given the plane; it can reach it only through this
    // registration.
    plane->AddComponent<BlackPlane>()->Register();
    plane->SetActive(false);
  }
  // Replaces the stage and the manager but leaves the end counter, the dancers and the scene
  // objects as they were, so a loop over cases has to reset what it checks.
  void Make(QTEType family, bool withBlackRoom = true) {
    stage = std::make_shared<FakeStage>(family);
    showtime = std::make_unique<ShowtimeManager>(withBlackRoom ? blackRoom : nullptr, stage);
    showtime->ShowtimeEnded.Add([this] { ++ended; });
  }
  // Takes a time counted from the start of the test, not a step, so it must not lie before the
  // current one. Frames last 50 ms, which is why the checks keep some distance from the exact
  // moment of a change.
  void RunTo(float seconds) {
    engine::Engine::Advance(seconds - now, 0.05f);
    now = seconds;
  }
  // Dark and Lit are not opposites: with just one of the two objects on, both are false, so a
  // half-finished change fails either check.
  bool Dark() const { return blackRoom->ActiveSelf() && plane->ActiveSelf(); }
  bool Lit() const { return !blackRoom->ActiveSelf() && !plane->ActiveSelf(); }

  engine::GameObject* blackRoom = nullptr;
  engine::GameObject* plane = nullptr;
  std::shared_ptr<FakeStage> stage;
  std::unique_ptr<ShowtimeManager> showtime;
  CharacterModel player{"Player1"};
  CharacterModel bot{"Bot1"};
  int ended = 0;
  float now = 0.0f;
};

TEST_F(ShowtimeManagerTest, DarkensThenFadesOut) {
  Make(QTEType::Waterfall);
  // A duration of 6 s leaves room for the darkening before the end. The camera sequence restarts
  // at the start and again at the end, hence 1 here and 2 later.
  showtime->IncreaseProgress(player, 1, 6.0f);
  EXPECT_TRUE(player.ShowtimeIsActive);
  EXPECT_TRUE(player.ShowtimeWasActive);
  EXPECT_EQ(stage->cameraRestarts, 1);
  RunTo(3.4f);
  EXPECT_TRUE(Lit());
  EXPECT_EQ(stage->slotHides, 0);
  RunTo(3.6f);
  EXPECT_TRUE(Dark());
  EXPECT_EQ(stage->slotHides, 1);

  RunTo(5.9f);
  EXPECT_EQ(ended, 0);
  RunTo(6.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.ShowtimeIsActive);
  EXPECT_TRUE(player.ShowtimeWasActive);
  EXPECT_EQ(stage->cameraRestarts, 2);
  // The slot row comes back as soon as the Showtime ends, while the stage is still dark; the
  // darkness waits for the clip.
  EXPECT_EQ(stage->slotShows, 1);
  EXPECT_TRUE(Dark()) << "the fade-out clip is still playing";
  EXPECT_EQ(plane->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("FadeOut"), true);
  RunTo(6.0f + FADE_OUT + 0.1f);
  EXPECT_TRUE(Lit());
}

TEST_F(ShowtimeManagerTest, ShortShowtimeNeverDarkens) {
  Make(QTEType::Reflect);
  // Ends at 2 s, before the darkening is due. The row is shown once even though it was never
  // hidden.
  showtime->IncreaseProgress(player, 1, 2.0f);
  RunTo(2.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(stage->slotShows, 1);
  // Runs well past the time of the darkening to prove that the end cancelled it.
  RunTo(8.0f);
  EXPECT_TRUE(Lit());
  EXPECT_EQ(stage->slotHides, 0);
}

// Progress 2: the first end lowers it to 1 and closes Showtime at once; the second event's own end
// still comes, raises the event again and replays the fade-out.
TEST_F(ShowtimeManagerTest, OverlappingShowtimes) {
  Make(QTEType::Waterfall);
  showtime->IncreaseProgress(player, 1, 4.0f);
  RunTo(1.0f);
  // The second Showtime starts at 1 s and so has its own end at 5 s, one second after the first.
  showtime->IncreaseProgress(player, 1, 4.0f);
  EXPECT_EQ(player.ShowtimeProgress, 2);
  RunTo(3.95f);
  EXPECT_EQ(ended, 0);
  RunTo(4.2f);
  // At 4 s progress falls from 2 to 1 and then, with the closing, to 0; the event is raised for
  // both steps.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(player.ShowtimeProgress, 0);
  EXPECT_FALSE(player.ShowtimeIsActive);
  // The later check needs just the one extra call made by the end at 5 s, so the count so far is
  // taken as its base.
  const int showsAfterClosing = stage->slotShows;
  RunTo(4.0f + FADE_OUT + 0.2f);
  EXPECT_TRUE(Lit());
  RunTo(5.1f);
  EXPECT_EQ(ended, 3);
  // The late end finds progress already at 0 and must not push it below.
  EXPECT_EQ(player.ShowtimeProgress, 0);
  EXPECT_EQ(stage->slotShows, showsAfterClosing + 1);
  EXPECT_TRUE(plane->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("FadeOut"));
  RunTo(9.0f);
  EXPECT_EQ(ended, 3);
  EXPECT_TRUE(Lit()) << "nothing darkens after the last end";
}

TEST_F(ShowtimeManagerTest, FamilyAndDancer) {
  struct Case {
    const char* name;
    QTEType family;
    bool local;
    bool withBlackRoom;
    bool darkens;
    // Calls expected over the whole case. A bot's Showtime sets its own flags and raises the end,
    // but leaves the row and the camera alone.
    int hides, shows, cameraRestarts;
  };
  for (const Case& c :
       {Case{"bubble: the row is never hidden", QTEType::Bubble, true, true, true, 0, 1, 2},
        Case{"a bot changes nothing on the stage", QTEType::Waterfall, false, true, false, 0, 0, 0},
        Case{"no black room: no darkness, the row comes back", QTEType::Waterfall, true, false, false, 1, 1, 2}}) {
    SCOPED_TRACE(c.name);
    Make(c.family, c.withBlackRoom);
    ended = 0;
    CharacterModel& dancer = c.local ? player : bot;
    showtime->IncreaseProgress(dancer, 1, 5.0f);
    // Stops 4 s after the start, when darkening has come but the 5 s Showtime is still on; the
    // next step goes past the end.
    RunTo(now + 4.0f);
    EXPECT_EQ(blackRoom->ActiveSelf(), c.darkens);
    RunTo(now + 1.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dancer.ShowtimeIsActive);
    EXPECT_EQ(stage->slotHides, c.hides);
    EXPECT_EQ(stage->slotShows, c.shows);
    EXPECT_EQ(stage->cameraRestarts, c.cameraRestarts);
    RunTo(now + FADE_OUT + 0.1f);
    EXPECT_FALSE(blackRoom->ActiveSelf());
    // Both objects are shared by the cases, so the next one starts with them off.
    blackRoom->SetActive(false);
    plane->SetActive(false);
  }
}

// Without a black-room effect there is no fade-out to cancel the darkening: the end itself does,
// so neither the slot row nor the black plane is left as Showtime had them.
TEST_F(ShowtimeManagerTest, NoBlackRoom) {
  struct Case {
    float duration;
    int hides; // the row is hidden only when the darkening came before the end
  };
  for (const Case& c : {Case{2.0f, 0}, Case{5.0f, 1}}) {
    SCOPED_TRACE(c.duration);
    Make(QTEType::Waterfall, false);
    // The clock runs on between the cases, so times are counted from here.
    const float start = now;
    showtime->IncreaseProgress(player, 1, c.duration);
    RunTo(start + c.duration + 0.1f);
    EXPECT_FALSE(player.ShowtimeIsActive);
    // Far enough for a darkening left over from the 2 s Showtime to show itself.
    RunTo(start + 8.0f);
    EXPECT_EQ(stage->slotHides, c.hides);
    EXPECT_EQ(stage->slotShows, 1) << "the row is shown again at the end, and stays";
    EXPECT_FALSE(plane->ActiveSelf());
    EXPECT_FALSE(blackRoom->ActiveSelf());
  }
}

TEST_F(ShowtimeManagerTest, DisposeCancelsTimers) {
  Make(QTEType::Waterfall);
  showtime->IncreaseProgress(player, 1, 5.0f);
  showtime->Dispose();
  RunTo(10.0f);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Lit());
  // The flag stays on because the end that would clear it was cancelled along with the darkening.
  EXPECT_TRUE(player.ShowtimeIsActive);
}

} // namespace
} // namespace Marivel
