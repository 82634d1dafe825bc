/*
 * Builds sequences of small linear tweens, moves engine time by hand and checks the values and
 * callbacks at chosen points of the timeline. Engine::Advance drives the sequence, which in turn
 * drives its nested tweens. The steps write to local floats through references. The tests cover
 * placement, time scale, early completion, both loop types and the refusal of a tween that already
 * has a sequence.
 */
#include "platform/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::tween {
namespace {

using engine::Engine;

// The getter and setter both capture the float by reference, so it must outlive every update of
// the tween. Linear easing makes expected values plain fractions of the duration.
TweenerPtr<float> Linear(float& value, float end, float seconds) {
  auto t = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, seconds);
  t->SetEase(Ease::Linear);
  return t;
}

TEST(SequenceTest, StepsRunInTimelineOrderAndChainOnTheSameValue) {
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::string> events;
  auto seq = Tweens::CreateSequence();
  seq->Append(Linear(x, 1.0f, 1.0f)) // 0..1
      .Join(Linear(y, 2.0f, 0.5f))   // 0..0.5
      .AppendInterval(0.5f)          // 1..1.5
      .AppendCallback([&] { events.push_back("callback@1.5"); })
      .Append(Linear(x, 3.0f, 1.0f))          // 1.5..2.5, starts from 1
      .Insert(0.25f, Linear(y, 5.0f, 0.25f)); // 0.25..0.5, together with the join
  seq->OnComplete([&] { events.push_back("complete"); });
  // The length is the latest end of any step: 1 + 0.5 + 1 = 2.5. The joined and inserted tweens
  // end at 0.5 and add nothing.
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);

  Engine::Advance(0.75f);
  EXPECT_NEAR(x, 0.75f, 1e-3f);
  EXPECT_TRUE(events.empty());
  // The timeline is now at 1.6, just past the callback. The second move is 0.1 in, so x = 1 + 2 *
  // 0.1 = 1.2.
  Engine::Advance(0.85f);
  EXPECT_NEAR(x, 1.2f, 1e-3f); // the second move starts from where the first ended
  EXPECT_EQ(events, (std::vector<std::string>{"callback@1.5"}));
  Engine::Advance(1.0f);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback@1.5", "complete"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST(SequenceTest, FrozenAtTimeScaleZeroWhileAnUnscaledTweenGoesOn) {
  float fade = 1.0f;
  float pulse = 0.0f;
  bool done = false;
  auto seq = Tweens::CreateSequence();
  seq->AppendInterval(0.5f).Append(Linear(fade, 0.0f, 1.0f)).AppendCallback([&] { done = true; });
  Linear(pulse, 1.0f, 1.0f)->SetUpdate(UpdateType::Unscaled);

  // Half a second goes to the interval and half to the fade, which leaves 1 - 0.5 = 0.5.
  Engine::Advance(1.0f);
  EXPECT_NEAR(fade, 0.5f, 1e-3f);
  engine::Time::SetTimeScale(0.0f);
  Engine::Advance(3.0f);
  EXPECT_NEAR(fade, 0.5f, 1e-3f);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(pulse, 1.0f);
  // The time scale is shared engine state, so it goes back to 1 before the sequence can move
  // again. The timeline then reaches 1.6, past its end at 1.5.
  engine::Time::SetTimeScale(1.0f);
  Engine::Advance(0.6f);
  EXPECT_FLOAT_EQ(fade, 0.0f);
  EXPECT_TRUE(done);
}

TEST(SequenceTest, CompleteRunsEveryStepToItsEnd) {
  float x = 0.0f;
  float y = 0.0f;
  int callbacks = 0;
  auto seq = Tweens::CreateSequence();
  seq->Append(Linear(x, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).Append(Linear(y, 2.0f, 1.0f));
  seq->OnComplete([&] { ++callbacks; });
  Engine::Advance(0.5f);
  // Called halfway through the first move: x jumps to its end, the step callback runs, y plays to
  // its end and OnComplete follows, which makes two calls.
  seq->Complete();
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  EXPECT_EQ(callbacks, 2);
}

TEST(SequenceTest, RestartLoopsReplayStepsAndCallbacks) {
  float x = 0.0f;
  int callbacks = 0;
  auto seq = Tweens::CreateSequence();
  seq->Append(Linear(x, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; });
  seq->SetLoops(3);
  // The second argument is the frame length, so this runs many short frames. One loop lasts 1
  // second; at 1.5 the second loop is half done and one callback has run.
  Engine::Advance(1.5f, 0.1f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_NEAR(x, 0.5f, 1e-2f);
  Engine::Advance(2.0f, 0.1f);
  EXPECT_EQ(callbacks, 3);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FALSE(seq->IsActive());
}

TEST(SequenceTest, YoyoSequencePlaysItsStepsBack) {
  float x = 0.0f;
  auto seq = Tweens::CreateSequence();
  seq->Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 3.0f, 0.5f));
  seq->SetLoops(-1, LoopType::Yoyo);
  // One pass lasts 1 second, so 1.25 is 0.25 back from the end, at timeline 0.75. The second move
  // is half done there: 1 + 2 * 0.5 = 2.
  Engine::Advance(1.25f, 0.05f);
  EXPECT_NEAR(x, 2.0f, 1e-2f);
  // At 1.75 the way back has reached timeline 0.25, inside the first move, so x is 0.5.
  Engine::Advance(0.5f, 0.05f);
  EXPECT_NEAR(x, 0.5f, 1e-2f);
  // At 2.75 the third pass runs forward again and stands at 0.75, which gives 2 once more.
  Engine::Advance(1.0f, 0.05f);
  EXPECT_NEAR(x, 2.0f, 1e-2f);
}

TEST(SequenceTest, RefusesKilledOrAlreadyNestedTweens) {
  // The capture must exist before the refused Append, or the error would be logged unseen.
  engine::LogCapture log;
  float x = 0.0f;
  auto inner = Linear(x, 1.0f, 1.0f);
  auto first = Tweens::CreateSequence();
  first->Append(inner);
  auto second = Tweens::CreateSequence();
  second->Append(inner);
  EXPECT_EQ(second->Count(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // A nested tween is driven by its sequence only.
  inner->Pause();
  Engine::Advance(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
}

} // namespace
} // namespace platform::tween
