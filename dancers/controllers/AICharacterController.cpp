#include "dancers/controllers/AICharacterController.h"

#include "battle/dispatch/EventController.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/common/FloatText.h"

#include <utility>

namespace Marivel::Dancers {

AICharacterController::AICharacterController(CharacterModel model, std::vector<ICharacterDanceView*> views,
                                             QTEType qteType, BotDifficultyLevel level, std::int32_t randomSeed)
    : BaseCharacterController(std::move(model), std::move(views)), difficulty(level),
      chances(BotChances::ForDifficulty(level)), seedRandom(randomSeed) {
  engine::Debug::Log("sum: " + FloatText(chances.Sum));
  if (chances.Sum != 1.0f) {
    engine::Debug::LogError("AI Configs do not sum up to 1. Sum = " + FloatText(chances.Sum) + ". Difficulty: " +
                            Common::EnumName(level) + ": P: " + FloatText(1.0f - chances.PerfectRange) +
                            ", Gr: " + FloatText(chances.PerfectRange - chances.GreatRange) +
                            ", G: " + FloatText(chances.GreatRange - chances.GoodRange) + ", B: " +
                            FloatText(chances.GoodRange - chances.BadRange) + ", M: " + FloatText(chances.BadRange));
  }
  windows = BotRatingWindows::ForQTEType(qteType);
}

AICharacterController::~AICharacterController() { CancelPendingFinishes(); }

void AICharacterController::ReceiveEvent(const std::shared_ptr<EventController>& eventController,
                                         const EventModelPtr& eventModel) {
  // Exactly one draw per received event, whatever follows: the sequence must stay the same on
  // every client.
  const float roll = static_cast<float>(seedRandom.Next(0, 100)) / 100.0f;
  const EventRating zone = chances.ZoneFor(roll);
  if (zone == EventRating::Miss) {
    engine::Debug::Log("Bot should score miss");
    return;
  }
  if (eventController == nullptr || eventModel == nullptr || IsDisposed()) {
    return;
  }

  // A time inside the rating's window, one frame away from each edge; visual randomness only,
  // so the engine's shared generator serves.
  const float lifeTime = eventModel->LifeTime();
  const float dt = engine::Time::DeltaTime();
  float time = 0.0f;
  switch (zone) {
  case EventRating::Perfect:
    time = engine::Random::Range(windows.GreatRange * lifeTime + dt, lifeTime - dt);
    engine::Debug::Log("Bot should score perfect");
    break;
  case EventRating::Great:
    time = engine::Random::Range(windows.GoodRange * lifeTime + dt, windows.GreatRange * lifeTime - dt);
    engine::Debug::Log("Bot should score great");
    break;
  case EventRating::Good:
    time = engine::Random::Range(windows.BadRange * lifeTime + dt, windows.GoodRange * lifeTime - dt);
    engine::Debug::Log("Bot should score good");
    break;
  default:
    time = engine::Random::Range(dt, windows.BadRange * lifeTime - dt);
    engine::Debug::Log("Bot should score bad");
    break;
  }
  if (time <= 0.0f || lifeTime <= 0.0f) {
    return;
  }

  // The ratio the marker would have reported at that time; the event controller rates it.
  const float ratio = time / lifeTime;
  const int id = nextFinishId++;
  std::weak_ptr<EventController> target = eventController;
  pendingFinishes[id] = platform::rx::MainThreadScheduler::Schedule(ANSWER_DELAY, [this, id, target, ratio] {
    pendingFinishes.erase(id);
    // The battle may have finished or dropped the event meanwhile.
    if (auto alive = target.lock()) {
      alive->FinishEvent(ratio);
    }
  });
}

void AICharacterController::Rewind() {
  CancelPendingFinishes();
  BaseCharacterController::Rewind();
}

void AICharacterController::Dispose() {
  CancelPendingFinishes();
  BaseCharacterController::Dispose();
}

void AICharacterController::CancelPendingFinishes() {
  // Moved out first: a disposal must not see the map change under it.
  auto pending = std::move(pendingFinishes);
  pendingFinishes.clear();
  for (auto& [id, handle] : pending) {
    if (handle != nullptr) {
      handle->Dispose();
    }
  }
}

} // namespace Marivel::Dancers
