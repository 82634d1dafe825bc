/*
 * Drives a state machine through a small rule set and checks which executors run, in what order,
 * and which state the machine reports. The fixture's executors and its state-changed callback
 * write to one shared list of calls, so a test can compare the whole sequence at once. Executors
 * are registered per state before Fire is called.
 */
#include "foundation/fsm/BaseFSM.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BaseFSMTestTypes {
enum class States { None, A, B, C };
} // namespace BaseFSMTestTypes

// The refusal logs spell states by name, as in "B from None", so the enum needs its names listed
// here.
COMMON_ENUM_NAMES(BaseFSMTestTypes::States, None, A, B, C)

namespace {

using namespace BaseFSMTestTypes;
using Common::FSM::BaseFSM;
using Common::FSM::FSMRule;
using Common::FSM::IState;
using Common::FSM::TransitionRules;
using engine::LogCapture;
using engine::LogLevel;

class RecordingState final : public IState {
public:
  RecordingState(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
  void OnEnterState() override {
    calls.push_back("enter " + name);
    if (onEnter) {
      onEnter();
    }
  }
  void OnExitState() override { calls.push_back("exit " + name); }

  std::string name;
  // Refers to the fixture's list, so the recorder must not be used after the fixture is gone.
  std::vector<std::string>& calls;
  // Runs inside OnEnterState after the entry is recorded, which lets a test fire, dispose or throw
  // in the middle of a transition.
  std::function<void()> onEnter;
};

class BaseFSMTest : public testing::Test {
protected:
  std::shared_ptr<RecordingState> State(const std::string& name) {
    return std::make_shared<RecordingState>(name, calls);
  }
  void RecordStateChanged() {
    machine.AddStateChanged([this](std::shared_ptr<IState> executor) {
      // The cast holds because the executors these tests register are RecordingState objects.
      calls.push_back("changed " + static_cast<RecordingState&>(*executor).name);
    });
  }

  std::vector<std::string> calls;
  // Only None to A and A to B are allowed, so B can't be reached directly from None.
  BaseFSM<States> machine{TransitionRules<States>{{States::None, States::A}, {States::A, States::B}}};
  LogCapture log;
};

TEST_F(BaseFSMTest, FireOutsideTheRulesIsRefusedWithItsLog) {
  machine.Fire(States::B);
  EXPECT_EQ(machine.CurrentState(), States::None);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FSM can't fire to state: B from None state"));
  // Firing the current state needs a rule of its own.
  machine.Fire(States::None);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FSM can't fire to state: None from None state"));
}

TEST_F(BaseFSMTest, NestedFireRunsTheWholeChainInOrder) {
  auto a = State("A");
  auto b = State("B");
  a->onEnter = [this] {
    // The machine is already in A when its executors run.
    EXPECT_EQ(machine.CurrentState(), States::A);
    machine.Fire(States::B);
  };
  machine.AddListener(a, States::A);
  machine.AddListener(b, States::B);
  RecordStateChanged();

  machine.Fire(States::A);
  // Firing B from A's enter step finishes the whole move to B before A's own notification goes
  // out. That is why "exit A" follows "enter A" at once and "changed A" comes last, when the
  // machine is already in B.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "exit A", "enter B", "changed B", "changed A"}));
  EXPECT_EQ(machine.CurrentState(), States::B);
  EXPECT_EQ(machine.LastState(), States::A);
}

TEST_F(BaseFSMTest, ExecutorsRunInOrderAndNullsAreSkipped) {
  machine.AddListener(State("first"), States::A);
  machine.AddListener(nullptr, States::A);
  machine.AddListener(State("second"), States::A);
  machine.Fire(States::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter first", "enter second"}));
}

TEST_F(BaseFSMTest, StateWithoutExecutorsCanBeEntered) {
  machine.Fire(States::A);
  EXPECT_EQ(machine.CurrentState(), States::A);
  EXPECT_EQ(machine.LastState(), States::None);
}

TEST_F(BaseFSMTest, DisposeKeepsStatesButForgetsExecutors) {
  machine.AddListener(State("A"), States::A);
  machine.Dispose();
  // The rules survive Dispose, so the move to A is still accepted, but no executor is left to
  // record it.
  machine.Fire(States::A);
  EXPECT_EQ(machine.CurrentState(), States::A);
  EXPECT_TRUE(calls.empty());
}

TEST_F(BaseFSMTest, DisposeFromAnExecutorLetsTheRunningListFinish) {
  auto first = State("first");
  // Dispose drops the executors while Fire is still going through them; "second" must run all the
  // same.
  first->onEnter = [this] { machine.Dispose(); };
  machine.AddListener(first, States::A);
  machine.AddListener(State("second"), States::A);
  machine.Fire(States::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter first", "enter second"}));
}

TEST_F(BaseFSMTest, ExecutorExceptionReachesTheCallerAfterTheStateChanged) {
  auto a = State("A");
  a->onEnter = [] { throw std::runtime_error("failed step"); };
  machine.AddListener(a, States::A);
  EXPECT_THROW(machine.Fire(States::A), std::runtime_error);
  // The state is set before the executors run, so a throwing executor does not roll it back.
  EXPECT_EQ(machine.CurrentState(), States::A);
}

TEST(BaseFSMStartTest, TwoArgumentConstructorSetsTheStartState) {
  BaseFSM<States> machine(TransitionRules<States>{{States::C, States::C}}, States::C);
  EXPECT_TRUE(machine.CanFire(States::C));
  EXPECT_FALSE(machine.CanFire(States::A));
  machine.Fire(States::C);
  // A rule from C to C makes firing the current state a real transition, so the last state becomes
  // C as well.
  EXPECT_EQ(machine.LastState(), States::C);
}

} // namespace
