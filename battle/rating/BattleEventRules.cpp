/*
 * Carries a dispatched event from its creation to its score. OnEventCreated may turn the event
 * into a Tap, lets the hooks alter it and, as a rule, builds one controller per player, with a
 * marker view for the local player alone. The controller's Finished signal leads to
 * OnEventFinished, which adjusts the rating, works out the points and passes the outcome on to
 * combo, statistics, dance HP, feedback and the dancer. eventControllers holds the live
 * controllers and finished their subscriptions under the same pointers, so Remove and Dispose
 * clear both together.
 */
#include "battle/rating/BattleEventRules.h"

#include "battle/abilities/AbilityActivator.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/model/MasterAccount.h"
#include "battle/rating/EventsResultFactory.h"
#include "battle/tutorial/TutorialBattle.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/sound/SoundsPlayerEvents.h"

#include <algorithm>
#include <cmath>

namespace Marivel {
namespace {

// The event as a Tap with the same number, timing, points, positions, slots and passes.
EventModelPtr AsTap(const EventModel& e) {
  // Builds a new model instead of changing the dispatched one, so other holders of that pointer
  // still see the original type.
  return std::make_shared<EventModel>(e.Index(), EventTypes::Tap, e.SpawnDelay(), e.LifeTime(), e.GoalTime(), e.Score(),
                                      engine::Vector2{e.PositionXFirst(), e.PositionYFirst()},
                                      engine::Vector2{e.PositionXSecond(), e.PositionYSecond()},
                                      e.FirstStartingSlotIndex(), e.FirstTargetSlotIndex(), e.SecondStartingSlotIndex(),
                                      e.SecondTargetSlotIndex(), e.Lives(), e.Angle(), e.Special());
}

} // namespace

BattleEventRules::BattleEventRules(std::shared_ptr<const GameLevel> stageInfo_, std::vector<BattlePlayer> players_,
                                   ComboManager& comboManager_, BattleStats& battleStats_, IBattleEventHooks& hooks_,
                                   Parts parts_, TutorialMode tutorialMode_)
    : stageInfo(std::move(stageInfo_)), players(std::move(players_)), comboManager(comboManager_),
      battleStats(battleStats_), hooks(hooks_), parts(parts_), tutorialMode(tutorialMode_) {
  // A default level stands in for a null one, so the other methods read stageInfo without checking
  // it.
  if (stageInfo == nullptr) {
    stageInfo = std::make_shared<GameLevel>();
  }
}

BattleEventRules::BattleEventRules(std::shared_ptr<const GameLevel> stageInfo_, std::vector<BattlePlayer> players_,
                                   ComboManager& comboManager_, BattleStats& battleStats_, IBattleEventHooks& hooks_)
    : BattleEventRules(std::move(stageInfo_), std::move(players_), comboManager_, battleStats_, hooks_, Parts{}) {}

BattleEventRules::~BattleEventRules() { Dispose(); }

float BattleEventRules::GetPowerMultiplier(QTEType qteType, DanceType danceType, const IBattlePlayer& player) {
  return BattleStats::GetPowerMultiplier(player.GetPower(qteType, danceType));
}

float BattleEventRules::GetSkillBasedMultiplier(QTEType qteType, DanceType danceType, EventTypes eventType,
                                                const IBattlePlayer& player) {
  return BattleStats::GetSkillBasedMultiplier(eventType, player.GetAttributeLevel(qteType, danceType, eventType));
}

// With combo 2, power 1.5, combo booster 1.2 and ability combo 1 the result is 3.6. The factors
// are multiplied, so one that is 0 brings the whole score to 0.
float BattleEventRules::GetShownMultiplier(const CharacterModel& model, const IBattlePlayer& player) {
  const float combo = comboManager.GetComboMultiplier(model);
  const float power = GetPowerMultiplier(stageInfo->QTEType, stageInfo->DanceType, player);
  const float comboBooster = player.GetBuffValue(BuffType::Combo);
  const float abilityCombo = model.ComboMultiplier;
  return ((combo * power) * comboBooster) * abilityCombo;
}

const BattleEventRules::BattlePlayer* BattleEventRules::FindPlayer(const std::string& playerId) const {
  for (const BattlePlayer& entry : players) {
    // Entries without a Player are skipped, so a found entry can have its Player dereferenced. Its
    // Controller may still be null and needs its own check.
    if (entry.Player != nullptr && StringExtensions::EqualsIgnoreCase(entry.Player->PlayerId(), playerId)) {
      return &entry;
    }
  }
  return nullptr;
}

void BattleEventRules::OnEventCreated(EventModelPtr e) {
  if (e == nullptr) {
    return;
  }
  const QTEType qteType = stageInfo->QTEType;
  // The order around the hook matters: in Waterfall it sees a Double already as a Tap, while in
  // Reflect it still sees the Swipe. It takes the pointer by reference, so the steps below use the
  // event it leaves there, which must not be null.
  if (qteType == QTEType::Waterfall && e->EventType() == EventTypes::Double) {
    e = AsTap(*e);
  }
  hooks.TrySetAsAbilityEvent(e);
  if (qteType == QTEType::Reflect && e->EventType() == EventTypes::Swipe) {
    e = AsTap(*e);
  }
  // Read once from the first player and given to all controllers of this event, rivals included; 0
  // when there is no first controller.
  const int lookComboLevel =
      !players.empty() && players.front().Controller != nullptr ? players.front().Controller->Model().ComboLevel : 0;
  for (const BattlePlayer& entry : players) {
    if (entry.Controller == nullptr || entry.Player == nullptr) {
      continue;
    }
    CharacterModel& model = entry.Controller->Model();
    if (e->EventType() == EventTypes::Showtime) {
      hooks.OnEventCreatedDuringShowtime(model, e);
      continue;
    }
    const bool local = IsMasterAccount(entry.Player->PlayerId());
    IEventView* view = nullptr;
    if (local) {
      // The local player's break gets no controller, only the banner and the count. The banner
      // receives the count before it grows: 0 for the first break, 1 for the second.
      if (e->EventType() == EventTypes::Break) {
        if (parts.Feedback != nullptr) {
          parts.Feedback->ShowBreakAnnouncement(brakes);
        }
        ++brakes;
        continue;
      }
      view = parts.Markers != nullptr ? parts.Markers->GetEventView(e->EventType()) : nullptr;
      if (view != nullptr) {
        // One-shot, so a pooled view that is shown again never collects handlers.
        auto token = std::make_shared<int>(0);
        *token = view->Hidden().Add([markers = parts.Markers, view, token](EventTypes type, IEventView*) {
          // Removing the handler destroys this closure: keep what it still needs first.
          IEventViewPool* pool = markers;
          IEventView* hidden = view;
          hidden->Hidden().Remove(*token);
          pool->PutItemBack(type, hidden);
        });
      }
    }
    auto controller = std::make_shared<EventController>(entry.Player->PlayerId(), e, view, qteType, lookComboLevel);
    entry.Controller->ReceiveEvent(controller, e);
    EventController* raw = controller.get();
    // The handler captures this object, so its connection must not outlive it. The map keeps the
    // connection under the controller's address until Remove or Dispose drops it.
    finished[raw] = controller->Finished.Connect(
        [this](EventController* done, EventResult result) { OnEventFinished(done, result); });
    eventControllers.push_back(std::move(controller));
    if (local) {
      // Local events that spawn together get linked markers: delays 1.5 and 1.5 link, 1.5 and 2.0
      // do not. previousView starts null, so a first event with delay 0 does not match the initial
      // previousSpawnDelay. An event without a view stores null and the next one is not linked to
      // it.
      if (std::fabs(e->SpawnDelay() - previousSpawnDelay) < 0.0001f && view != nullptr && previousView != nullptr) {
        view->Link(previousView);
      }
      previousSpawnDelay = e->SpawnDelay();
      previousView = view;
    }
  }
}

void BattleEventRules::Remove(EventController* controller) {
  // The list may hold the last owner of the controller, so a caller that goes on using the pointer
  // must hold its own reference, as OnEventFinished does with keep.
  finished.erase(controller);
  std::erase_if(eventControllers, [controller](const auto& held) { return held.get() == controller; });
}

void BattleEventRules::OnEventFinished(EventController* controller, EventResult result) {
  if (controller == nullptr) {
    return;
  }
  const BattlePlayer* entry = FindPlayer(controller->PlayerId());
  if (entry == nullptr || entry->Controller == nullptr) {
    return;
  }
  // Keeps the controller alive while this step may drop it from the list.
  std::shared_ptr<EventController> keep;
  for (const auto& held : eventControllers) {
    if (held.get() == controller) {
      keep = held;
    }
  }
  const IBattlePlayer& player = *entry->Player;
  CharacterModel& d = entry->Controller->Model();
  const bool local = IsMasterAccount(d.PlayerId);
  const EventModel& eventModel = *controller->Model();
  const QTEType qteType = stageInfo->QTEType;

  const EventRating reported = result.EventRating;
  // The rating changes run in a fixed order, each seeing the result of the one before. A Miss with
  // NotMissIsActive and PerfectBuffCount 2 becomes Good, then Perfect, and leaves the count at 1.
  // A Miss saved by MissBuffCount stays Good, because the perfect buff was tested earlier.
  // UpgradeToPerfectIsActive goes first, so it spends no perfect buff.
  if (d.UpgradeToPerfectIsActive &&
      (reported == EventRating::Good || reported == EventRating::Great || reported == EventRating::Perfect)) {
    result = EventsResultFactory::Create(eventModel, EventRating::Perfect);
  }
  if (d.NotMissIsActive && IsFailed(result.EventRating)) {
    result = EventsResultFactory::Create(eventModel, EventRating::Good);
  }
  if (d.PerfectBuffCount > 0 && (result.EventRating == EventRating::Good || result.EventRating == EventRating::Great)) {
    --d.PerfectBuffCount;
    result = EventsResultFactory::Create(eventModel, EventRating::Perfect);
  }
  // This buff is spent on a Miss alone; a Bad keeps its rating here and still counts as failed.
  if (d.MissBuffCount > 0 && result.EventRating == EventRating::Miss) {
    --d.MissBuffCount;
    result = EventsResultFactory::Create(eventModel, EventRating::Good);
  }
  const bool failed = IsFailed(result.EventRating);

  IEventView* view = controller->View();
  // A local Reflect marker that was not failed and has lives left stays registered for another
  // pass. In the other cases this pass ends the controller.
  if (local && qteType == QTEType::Reflect && !failed && controller->LivesLeft() > 0 && view != nullptr) {
    view->SecondPass();
  } else {
    Remove(controller);
    controller->Hide();
    controller->Dispose();
  }
  if (!failed && tutorialMode == TutorialMode::Off && local && parts.Abilities != nullptr) {
    parts.Abilities->CheckForAbilities(controller->Model(), view, player.PlayerId(), entry->Controller->SeedRandom());
  }

  // Taken before the combo is reset or raised below, so a hit is scored with the combo it arrived
  // with, and a failed pass with the one it is about to lose.
  const float shown = GetShownMultiplier(d, player);
  const float skill = GetSkillBasedMultiplier(qteType, stageInfo->DanceType, eventModel.EventType(), player);
  const float scoreBooster = player.GetBuffValue(BuffType::Score);
  const float finalMultiplier = d.FinalScoreMultiplier;

  if (failed) {
    comboManager.ResetCombo(d);
  } else {
    comboManager.AddCombo(d);
    const auto record = comboManager.GetComboRecord(d);
    const int particlesIndex = record != nullptr ? record->ParticlesIndex() : -1;
    if (local) {
      comboManager.ShowCombo(d, shown, particlesIndex);
    }
  }

  // With shown 2, skill 1.5, both other factors 1 and a result score of 100 this gives 300 points.
  // These multiplied points, not result.Score, go to the statistics, the dancer and the marker.
  const float points = (((shown * skill) * scoreBooster) * finalMultiplier) * result.Score;

  const auto stats = battleStats.GetStat(controller->PlayerId());
  if (stats != nullptr) {
    stats->SetTotalScore(points + stats->TotalScore());
    // Runs after AddCombo, so the maximum includes the hit being scored.
    stats->UpdateMaxCombo(d.ComboLevel);
    stats->UpdateRatingCount(result.EventRating);
    // The shield skips only the change of HP; the bar is still refreshed below for the local
    // player.
    if (!d.HPShieldIsActive && parts.HP != nullptr) {
      parts.HP->UpdateHP(*stats, result.EventRating);
    }
  }
  d.CashResult(EventResult{points, result.EventRating});

  if (local) {
    if (qteType != QTEType::Bubble && parts.Feedback != nullptr) {
      parts.Feedback->UpdateQTESlots(d.ComboLevel);
    }
    if (stats != nullptr && parts.HP != nullptr) {
      parts.HP->UpdateView(*stats);
    }
    if (view != nullptr) {
      view->ShowResultEffect(EventResult{points, result.EventRating});
    }
    // Only Miss has its own sound: a Bad plays the sound of its event type, and a type without an
    // entry in soundPairs stays silent.
    if (result.EventRating == EventRating::Miss) {
      PlaySound(SoundLabel::Miss);
    } else if (const auto label = soundPairs.find(eventModel.EventType()); label != soundPairs.end()) {
      PlaySound(label->second);
    }
  }

  // A failure during Showtime resets the combo above but is not a miss for the dancer, who keeps
  // playing. CheckForMisses is asked only after a real miss and decides whether the sequence
  // breaks.
  const bool missed = failed && !d.ShowtimeIsActive;
  if (stats != nullptr && parts.Feedback != nullptr) {
    parts.Feedback->ShowScoreView(*stats);
  }
  if (!missed) {
    entry->Controller->ContinuePlaying();
  } else if (d.CheckForMisses()) {
    entry->Controller->BreakSequence();
  }
  // The tutorial teaches the player: the rivals' passes do not move it on.
  if (local && parts.Tutorial != nullptr) {
    parts.Tutorial->HandleEventTutorialEvent(result.EventRating);
  }
  // Runs last, so the hook finds the combo, statistics and dancer already updated by this pass.
  hooks.PostEventFinished(d, controller->PlayerId(), missed);
}

void BattleEventRules::Dispose() {
  // The list is emptied and the subscriptions dropped before the controllers are disposed, so the
  // loop walks a list that nothing else can change. A second call, such as the destructor's after
  // an explicit Dispose, finds nothing to do.
  auto live = std::move(eventControllers);
  eventControllers.clear();
  finished.clear();
  for (const auto& controller : live) {
    controller->Dispose();
  }
}

void BattleEventRules::PlaySound(SoundLabel label) {
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(
      SoundsPlayerEvents::SoundEffectLabelPlay, label);
}

} // namespace Marivel
