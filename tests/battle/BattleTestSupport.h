/*
 * Test doubles for battles: an account and a player with fixed answers, and a character controller
 * that replays scripted ratios and records what it is told. A test fills the public maps and the
 * ratio queue first, runs the battle, then reads the counters and lists. ScriptedController
 * finishes events through the main-thread scheduler, so frames have to advance before a scripted
 * result takes effect.
 */
#pragma once

#include "battle/dispatch/EventController.h"
#include "battle/model/IBattlePlayer.h"
#include "battle/model/ICharacterController.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/MainThreadScheduler.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Marivel::Testing {

// The source root comes from a compile-time macro, so the path does not depend on where the test
// is started.
inline std::string FixturesDir() { return std::string(MARIVEL_SOURCE_DIR) + "/tests/battle/fixtures"; }

// The small rating, combo and multiplier tables of the fixtures folder.
inline void UseFixtureTables() { engine::AssetRoot::Set(FixturesDir() + "/assets"); }

// The id doubles as the display name. Language changes are dropped, so the account reports English
// throughout a test.
class FakeAccount : public Application::IPlayerAccount {
public:
  explicit FakeAccount(std::string id) : playerId(std::move(id)) {}
  const std::string& PlayerId() const override { return playerId; }
  const std::string& PlayerName() const override { return playerId; }
  bool HasSex() const override { return true; }
  engine::SystemLanguage Language() const override { return engine::SystemLanguage::English; }
  void SetLanguage(engine::SystemLanguage) override {}

private:
  std::string playerId;
};

// Registers the application state with the local player's id.
inline void RegisterLocalPlayer(const std::string& playerId) {
  // A second call replaces the earlier registration, so each test can pick its own id. This step
  // has to precede enabling the log, or setting up the application state could switch it off
  // again.
  Common::Container::ContainerManager::AddOrReplace(std::make_shared<Application::ApplicationManager>(
      std::make_shared<FakeAccount>(playerId), Application::ApplicationSettings{}, nullptr));
  // The application state switches the log off outside debug builds; tests read it.
  engine::Debug::SetEnabled(true);
}

// Buffs and levels left out of the maps fall back to fixed values, so a test fills in just the
// entries it is about.
class FakePlayer : public IBattlePlayer {
public:
  explicit FakePlayer(std::string id) : playerId(std::move(id)) {}
  const std::string& PlayerId() const override { return playerId; }
  const std::string& PlayerName() const override { return playerId; }
  // A buff that is not listed reads as 1.0, which changes nothing when used as a factor.
  float GetBuffValue(BuffType type) const override {
    const auto found = buffs.find(type);
    return found != buffs.end() ? found->second : 1.0f;
  }
  // Looked up by event type alone: with levels[EventTypes::Tap] = 3, a tap has level 3 in whatever
  // dance type. Unlisted event types have level 0.
  int GetAttributeLevel(QTEType, DanceType, EventTypes eventType) const override {
    const auto found = levels.find(eventType);
    return found != levels.end() ? found->second : 0;
  }
  int GetPower(QTEType, DanceType) const override { return 7; }

  std::map<BuffType, float> buffs;
  std::map<EventTypes, int> levels;

private:
  std::string playerId;
};

// Finishes every event it receives on the next frame with the next scripted ratio (like a bot).
class ScriptedController : public ICharacterController {
public:
  explicit ScriptedController(std::string playerId) : model(std::move(playerId)) {}
  CharacterModel& Model() override { return model; }
  // The event is recorded before the queue is looked at, so `received` also holds events that get
  // no scripted result.
  void ReceiveEvent(const std::shared_ptr<EventController>& controller, const EventModelPtr& e) override {
    received.push_back(e);
    // With no ratio left the event stays open, which lets a test finish it by hand or let it run
    // out.
    if (ratios.empty()) {
      return;
    }
    const float ratio = ratios.front();
    // Taken on arrival, not on finish, so ratios pair with events in the order received: {0.5,
    // 1.0} gives the first event 0.5 and the second 1.0.
    ratios.pop_front();
    // The scheduled call may run after the battle is gone. A weak reference avoids keeping the
    // controller alive, and the ratio is then dropped.
    std::weak_ptr<EventController> weak = controller;
    platform::rx::MainThreadScheduler::Schedule(0.0f, [weak, ratio] {
      if (auto alive = weak.lock()) {
        alive->FinishEvent(ratio);
      }
    });
  }
  void ContinuePlaying() override { ++continued; }
  void BreakSequence() override { ++broken; }
  void PlayShowtimeEffect() override { ++showtimeEffects; }
  void StopShowtimeEffect() override {}
  std::vector<ICharacterView*> Views() override { return {}; }
  void SetDanceType(DanceType type) override { danceType = type; }
  void Stop() override { ++stopped; }
  void Rewind() override { ++rewound; }
  void PlayReaction(DanceReaction reaction) override { reactions.push_back(reaction); }
  void PlayPreMatchReaction() override { ++preMatchReactions; }
  void Dispose() override {}

  CharacterModel model;
  std::deque<float> ratios;
  std::vector<EventModelPtr> received;
  int continued = 0;
  int broken = 0;
  int stopped = 0;
  int rewound = 0;
  int preMatchReactions = 0;
  // Starts as RockNRoll, so a test needs a different type to see that SetDanceType was called.
  DanceType danceType = DanceType::RockNRoll;
  std::vector<DanceReaction> reactions;
  int showtimeEffects = 0;
};

} // namespace Marivel::Testing
