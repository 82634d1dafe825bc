/*
 * Exercises the animator's state machine on a small controller with three states and simulated
 * frame steps. Parameters and triggers are set between steps, and the transitions they cause
 * happen when Engine::Tick or Engine::Advance moves time on, whereas Play takes effect at once.
 * The tests follow current state, normalized time and log warnings, and a recording behaviour
 * shows the order in which states are entered and left. The lengths and durations chosen in the
 * helpers fix the step sizes used in the tests.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length});
}

// A dancer's controller in miniature: idle, a trigger into a one-second "Joy" that returns to idle
// when it has played once, and a "FadeOut" played by name.
std::shared_ptr<AnimatorController> DancerController(std::string name = "Dancer") {
  auto controller = std::make_shared<AnimatorController>(std::move(name));
  controller->AddParameter("joy", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("mirrorIdle", AnimatorControllerParameterType::Bool);
  controller->AddParameter("cycleOffset", AnimatorControllerParameterType::Float);
  // Added first, and the state a fresh animator starts in; the tests rely on that.
  controller->AddState("Idle", Clip("idle_loop", 2.0f));
  controller->AddState("Joy", Clip("joy", 1.0f));
  controller->AddState("FadeOut", Clip("FadeOut", 0.5f));
  AnimatorStateTransition toJoy;
  toJoy.destination = "Joy";
  toJoy.conditions = {{AnimatorConditionMode::If, "joy", 0.0f}};
  // Zero duration makes the change immediate, so one step after the trigger the current state is
  // already Joy, with no blend in between.
  toJoy.duration = 0.0f;
  controller->AddTransition("Idle", toJoy);
  AnimatorStateTransition back;
  back.destination = "Idle";
  back.hasExitTime = true;
  // Exit time is a share of the clip, not seconds: 1.0 of the one-second joy clip means leaving
  // after one full play. No condition is needed.
  back.exitTime = 1.0f;
  back.duration = 0.0f;
  controller->AddTransition("Joy", back);
  return controller;
}

Animator* MakeAnimator(std::shared_ptr<AnimatorController> controller = DancerController()) {
  auto* animator = GameObject::Create("Dancer")->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(std::move(controller));
  return animator;
}

} // namespace

TEST(Animator, ATriggerChangesTheStateOnTheNextStepAndIsUsedUp) {
  Animator* animator = MakeAnimator();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

  animator->SetTrigger("joy");
  // Setting the trigger merely arms it; the state stays Idle until the next step evaluates the
  // transitions.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  Engine::Tick(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Joy");

  // Joy plays once and hands back to idle; the used trigger does not send it to Joy again.
  Engine::Advance(1.0f, 0.1f);
  // Ten steps of 0.1 s cover the one-second clip. If the trigger had stayed armed, the extra step
  // below would enter Joy again.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
  Engine::Tick(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");

  // A trigger reset before the step never fires.
  animator->SetTrigger(Animator::StringToHash("joy"));
  // Set by hash and reset by name, so this also shows that both forms reach the same trigger.
  animator->ResetTrigger("joy");
  Engine::Tick(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST(Animator, NamesAndHashesReachTheSameParameterAndBadOnesAreIgnored) {
  LogCapture capture;
  Animator* animator = MakeAnimator();
  animator->SetBool("mirrorIdle", true);
  EXPECT_TRUE(animator->GetBool(Animator::StringToHash("mirrorIdle")));
  animator->SetFloat(Animator::StringToHash("cycleOffset"), 0.25f);
  EXPECT_FLOAT_EQ(animator->GetFloat("cycleOffset"), 0.25f);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);

  // cycleOffset is a Float and level7 is not declared, so each call is dropped with one warning,
  // two in all, and the 0.25 set earlier survives.
  animator->SetBool("cycleOffset", true);
  animator->SetTrigger("level7");
  EXPECT_FLOAT_EQ(animator->GetFloat("cycleOffset"), 0.25f);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(
      capture.Contains(LogLevel::Warning, "Animator.SetBool: parameter 'cycleOffset' has another type on 'Dancer'"));
}

TEST(Animator, ClipsAreListedByNameAndLengthAndAPlayedStateRunsOnScaledTime) {
  Animator* animator = MakeAnimator();
  const auto& clips = animator->RuntimeAnimatorController()->AnimationClips();
  auto fadeOut = std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip->name == "FadeOut"; });
  ASSERT_NE(fadeOut, clips.end());
  EXPECT_FLOAT_EQ((*fadeOut)->length, 0.5f);
  // One clip for each of the three states, Idle, Joy and FadeOut.
  EXPECT_EQ(clips.size(), 3u);

  animator->Play("FadeOut");
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("FadeOut"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  Engine::Tick(0.25f);
  // Normalized time is elapsed time over clip length: 0.25 s of 0.5 s gives 0.5. The tolerance
  // allows for float rounding.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);

  // At scale 0 a step still runs but adds no animation time, so the value stays at 0.5.
  Time::SetTimeScale(0.0f);
  Engine::Tick(0.25f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);

  LogCapture capture;
  animator->Play("Moonwalk");
  // An unknown state name leaves the current state playing instead of resetting it.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("FadeOut"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Animator.Play: state 'Moonwalk' could not be found on 'Dancer'"));
}

TEST(Animator, CrossFadeShowsBothStatesUntilItEnds) {
  Animator* animator = MakeAnimator();
  animator->CrossFadeInFixedTime("FadeOut", 0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("FadeOut"));
  Engine::Tick(0.25f);
  // Halfway through the 0.5 s fade the old state still counts as current and FadeOut as next; they
  // change over when the fade ends.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  Engine::Tick(0.25f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("FadeOut"));
  // FadeOut's clock runs from the start of the fade, so after two steps of 0.25 s its 0.5 s clip
  // is at 1.0, not 0.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-5f);
  // With no transition running there is no next state, which shows as a name hash of 0.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().shortNameHash, 0);
}

TEST(Animator, ANewControllerOrSwitchingBackOnStartsOver) {
  Animator* animator = MakeAnimator();
  animator->SetBool("mirrorIdle", true);
  // Leaves the default state, so that the return to Idle below can be noticed.
  animator->Play("Joy");

  // Switching the object off and on drops parameter values as well as the current state.
  animator->gameObject()->SetActive(false);
  animator->gameObject()->SetActive(true);
  EXPECT_FALSE(animator->GetBool("mirrorIdle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

  auto female = std::make_shared<AnimatorController>("Female");
  female->AddState("Pose", Clip("pose", 3.0f));
  animator->SetRuntimeAnimatorController(female);
  // The new controller has no Joy or Idle, so the animator must start in its own first state
  // without waiting for a step.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pose"));
  EXPECT_EQ(animator->RuntimeAnimatorController()->AnimationClips().front()->name, "pose");
}

namespace {

// Writes down what its state heard, in order.
class Recorder : public StateMachineBehaviour {
public:
  explicit Recorder(std::vector<std::string>& log_) : log(log_) {}
  void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) override {
    log.push_back("enter " + std::string(state.name));
  }
  void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) override {
    log.push_back("exit " + std::string(state.name));
  }

private:
  // Held by reference so that recorders on different states write to one list, which keeps the
  // order between them. The vector must outlive any call to the recorder.
  std::vector<std::string>& log;
};

} // namespace

TEST(Animator, StateBehavioursHearTheirStateStartAndStop) {
  std::vector<std::string> log;
  auto controller = DancerController();
  for (const char* state : {"Idle", "Joy", "FadeOut"}) {
    ASSERT_TRUE(controller->AddStateMachineBehaviour(state, std::make_shared<Recorder>(log)));
  }
  // Attaching to a state the controller lacks is refused with false, and the recorder hears
  // nothing.
  EXPECT_FALSE(controller->AddStateMachineBehaviour("Nowhere", std::make_shared<Recorder>(log)));
  Animator* animator = MakeAnimator(controller);
  EXPECT_TRUE(log.empty()); // nothing is told outside the frame step

  Engine::Tick(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle"}));
  log.clear();
  animator->SetTrigger("joy");
  Engine::Tick(0.1f);
  // With an immediate transition both calls come in the same step, the old state's exit before the
  // new state's enter.
  EXPECT_EQ(log, (std::vector<std::string>{"exit Idle", "enter Joy"}));
  log.clear();
  // Joy plays once and hands back to the idle.
  Engine::Tick(1.0f);
  // The first step plays Joy to its end and the second gives the return room to happen; the log is
  // read after both, so it does not matter which one makes the change.
  Engine::Tick(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"exit Joy", "enter Idle"}));
  log.clear();
  // A cross-fade: the new state starts with it, the old one stops when it ends.
  animator->CrossFadeInFixedTime("FadeOut", 0.3f);
  Engine::Tick(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter FadeOut"}));
  // Brings the fade to 0.4 s, past its 0.3 s length, so the exit of Idle is due. Unlike the
  // immediate change above, enter comes before exit here.
  Engine::Tick(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter FadeOut", "exit Idle"}));
  log.clear();
  // A new controller starts over: its default state is entered, the old states hear nothing.
  animator->SetRuntimeAnimatorController(DancerController("Other"));
  // FadeOut was current before the swap, yet no exit is logged for it. Replacing the controller
  // discards the old state silently, and Idle's enter waits for the next step.
  animator->SetRuntimeAnimatorController(controller);
  Engine::Tick(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle"}));
}
