/*
 * Drives single tweens through their whole life with the engine's clock advanced by hand.
 * Tweens::To reads and writes a value through a getter and setter, the tweener takes its settings
 * in a fluent chain, and Engine::Advance or Tick moves it on. The tests follow easing, loops,
 * delay, direction changes and the ways a tween can end. The active tweens sit in one shared
 * manager, which the count and reset checks look at.
 */
#include "platform/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::tween {
namespace {

using engine::Engine;

struct Value {
  float x = 0.0f;
  // The lambdas capture this, so a Value must stay at its address and outlive each update of its
  // tween. Copying a Value does not carry the tween over.
  TweenerPtr<float> To(float end, float seconds) {
    return Tweens::To<float>([this] { return x; }, [this](float v) { x = v; }, end, seconds);
  }
};

TEST(TweenTest, FloatTweenEasesToItsEndAndCompletesOnce) {
  Value v;
  int completions = 0;
  auto tween = v.To(10.0f, 1.0f);
  tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Engine::Advance(0.5f);
  EXPECT_NEAR(v.x, 5.0f, 1e-3f);
  // The total of 1.1 seconds overshoots the duration; the value must stop at exactly 10 and not go
  // on to 11.
  Engine::Advance(0.6f);
  EXPECT_FLOAT_EQ(v.x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive()); // auto-killed
  // The count covers the whole manager, so a tween left over from elsewhere would also show here.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenTest, ScaledTweenFreezesAtTimeScaleZeroWhileUnscaledGoesOn) {
  Value scaled;
  Value real;
  scaled.To(1.0f, 1.0f)->SetEase(Ease::Linear);
  real.To(1.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(UpdateType::Unscaled);
  Engine::Advance(0.25f);
  engine::Time::SetTimeScale(0.0f);
  Engine::Advance(2.0f);
  EXPECT_NEAR(scaled.x, 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(real.x, 1.0f);
  engine::Time::SetTimeScale(1.0f);
  // The frozen seconds do not count: 0.25 + 0.8 = 1.05 of scaled time, just past the end.
  Engine::Advance(0.8f);
  EXPECT_FLOAT_EQ(scaled.x, 1.0f);
}

TEST(TweenTest, KillLeavesTheValueCompleteJumpsToTheEndAndRunsCompletion) {
  Value killed;
  Value completed;
  int killedCompletions = 0;
  int completedCompletions = 0;
  auto a = killed.To(10.0f, 1.0f);
  a->SetEase(Ease::Linear).OnComplete([&] { ++killedCompletions; });
  auto b = completed.To(10.0f, 1.0f);
  b->SetEase(Ease::Linear).OnComplete([&] { ++completedCompletions; });
  Engine::Advance(0.5f);
  // Kill stops where the value stands and skips OnComplete, while Complete writes the end value
  // and runs it.
  a->Kill();
  b->Complete();
  EXPECT_NEAR(killed.x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(completed.x, 10.0f);
  EXPECT_EQ(killedCompletions, 0);
  EXPECT_EQ(completedCompletions, 1);
  // More frames must neither move the killed value nor run the completion a second time.
  Engine::Advance(1.0f);
  EXPECT_NEAR(killed.x, 5.0f, 1e-3f);
  EXPECT_EQ(completedCompletions, 1);
}

TEST(TweenTest, YoyoLoopsGoBackAndForth) {
  Value v;
  int completions = 0;
  auto tween = v.To(1.0f, 1.0f);
  tween->SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  struct Sample {
    float advance;
    float expected;
  };
  // The samples add up to times 0.5, 1.25, 1.75 and 2.75. The second loop runs backwards, so 1.25
  // gives 0.75 and 1.75 gives 0.25; the third runs forward again, so 2.75 gives 0.75.
  for (Sample s : {Sample{0.5f, 0.5f}, Sample{0.75f, 0.75f}, Sample{0.5f, 0.25f}, Sample{1.0f, 0.75f}}) {
    Engine::Advance(s.advance);
    EXPECT_NEAR(v.x, s.expected, 1e-3f);
  }
  EXPECT_EQ(completions, 0);
  Engine::Advance(1.0f);
  EXPECT_FLOAT_EQ(v.x, 1.0f); // three loops end at the far side
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, EndlessRestartLoopNeverCompletesUntilCompleted) {
  Value v;
  int completions = 0;
  auto tween = v.To(1.0f, 1.0f);
  tween->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
  // After ten whole loops a quarter of the next one is done. The tolerance is wider because many
  // small frames add up their rounding.
  Engine::Advance(10.25f, 0.05f);
  EXPECT_NEAR(v.x, 0.25f, 1e-2f);
  EXPECT_TRUE(tween->IsPlaying());
  // An endless loop has no last loop to reach, so an explicit Complete goes to the end value and
  // runs the callback once.
  tween->Complete();
  EXPECT_FLOAT_EQ(v.x, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, DelayFromAndRelative) {
  Value delayed{2.0f};
  auto a = delayed.To(4.0f, 1.0f);
  // At 0.5 seconds the delay has just run out and the value is still 2. At 1.05 the move is 0.55
  // in: 2 + 2 * 0.55 = 3.1.
  a->SetEase(Ease::Linear).SetDelay(0.5f);
  Value from{7.0f};
  // From turns the move round: the given 1 becomes the start and the current 7 the end, so half
  // time shows 4.
  from.To(1.0f, 1.0f)->From().SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(from.x, 1.0f); // shows the from value at once
  Value relative{3.0f};
  // The end is an offset here: 3 + 2 = 5, not 2.
  relative.To(2.0f, 1.0f)->SetRelative().SetEase(Ease::Linear);

  Engine::Advance(0.5f);
  EXPECT_NEAR(delayed.x, 2.0f, 1e-3f);
  EXPECT_NEAR(from.x, 4.0f, 1e-3f);
  Engine::Advance(0.55f);
  EXPECT_NEAR(delayed.x, 3.1f, 1e-3f);
  EXPECT_FLOAT_EQ(from.x, 7.0f);
  EXPECT_FLOAT_EQ(relative.x, 5.0f);
}

TEST(TweenTest, KeptAliveTweenRestartsPlaysBackwardsAndGoes) {
  Value v;
  auto tween = v.To(10.0f, 1.0f);
  // Without this the tween would be killed on completion and could not be replayed below.
  tween->SetEase(Ease::Linear).SetAutoKill(AutoKill::No);
  Engine::Advance(1.5f);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_TRUE(tween->IsComplete());

  // Runs back from the end at the same speed: 10 - 10 * 0.25 = 7.5. On reaching the start it stops
  // playing but is not killed.
  tween->PlayBackwards();
  Engine::Advance(0.25f);
  EXPECT_NEAR(v.x, 7.5f, 1e-3f);
  Engine::Advance(2.0f);
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  EXPECT_FALSE(tween->IsPlaying());

  // The direction must be set forward again before the jump, as the next check expects the value
  // to rise from 6 to 8.
  tween->PlayForward();
  tween->Goto(0.6f, AndPlay::Yes);
  EXPECT_NEAR(v.x, 6.0f, 1e-3f);
  Engine::Advance(0.2f);
  EXPECT_NEAR(v.x, 8.0f, 1e-3f);

  tween->Restart();
  // Restart writes the start value at once, before any frame has passed.
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  tween->Pause();
  Engine::Advance(1.0f);
  EXPECT_FLOAT_EQ(v.x, 0.0f);
  tween->Play();
  Engine::Advance(1.1f);
  EXPECT_FLOAT_EQ(v.x, 10.0f);
  EXPECT_TRUE(tween->IsComplete());
}

TEST(TweenTest, CompletionCallbackMayStartAndKillTweens) {
  Value first;
  Value second;
  Value other;
  auto victim = other.To(1.0f, 5.0f);
  TweenerPtr<float> started;
  // The callback runs while tweens are being updated, and it both kills one and adds another. The
  // manager's update must cope with its set of tweens changing under it.
  first.To(1.0f, 0.1f)->OnComplete([&] {
    victim->Kill();
    started = second.To(1.0f, 0.5f);
    started->SetEase(Ease::Linear);
  });
  // One single frame, twice as long as the first tween, so completion and the start of the new
  // tween fall in the same frame.
  Engine::Tick(0.2f);
  ASSERT_TRUE(started);
  EXPECT_FALSE(victim->IsActive());
  // The new tween begins with the next frame.
  EXPECT_FLOAT_EQ(second.x, 0.0f);
  // Half of the new tween's 0.5 seconds.
  Engine::Tick(0.25f);
  EXPECT_NEAR(second.x, 0.5f, 1e-3f);
}

TEST(TweenTest, OnUpdateAndIntAndColourValues) {
  int counter = 0;
  int updates = 0;
  // No ease is set here, so the test relies only on the update count and the exact end value, not
  // on values in between.
  Tweens::To<int>([&] { return counter; }, [&](int v) { counter = v; }, 250, 1.0f)->OnUpdate([&] { ++updates; });
  engine::Color colour = engine::Color::White();
  Tweens::To<engine::Color>([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color(1, 1, 1, 0),
                            1.0f)
      ->SetEase(Ease::Linear);
  // Five frames of 0.1, and OnUpdate runs once in each.
  Engine::Advance(0.5f, 0.1f);
  EXPECT_EQ(updates, 5);
  EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
  Engine::Advance(0.5f, 0.1f);
  EXPECT_EQ(counter, 250);
  EXPECT_NEAR(colour.a, 0.0f, 1e-4f);
}

TEST(TweenTest, ResetKillsEveryTweenWithoutCallbacks) {
  Value v;
  int calls = 0;
  auto tween = v.To(1.0f, 1.0f);
  tween->OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  // Unlike Kill and Complete on one tween, this clears the whole manager; even OnKill stays silent
  // and the value is left as it was.
  TweenManager::Reset();
  Engine::Advance(2.0f);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(v.x, 0.0f);
}

} // namespace
} // namespace platform::tween
