#pragma once

#include "dancers/bots/BotChances.h"
#include "dancers/bots/BotRatingWindows.h"
#include "dancers/bots/SubtractiveRandom.h"
#include "dancers/controllers/BaseCharacterController.h"
#include "foundation/tables/BotDifficultyLevel.h"
#include "foundation/tables/QTEType.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <map>

namespace Marivel::Dancers {

// The dance controller of a generated bot. It answers every event it receives with a rating of its
// own: a roll from the bot's seeded generator picks a zone from the difficulty's chances, and 0.7 s
// later (game time) the event is finished with a timing ratio inside that rating's window. Every
// client builds the bot from the same seed and difficulty, so all of them roll the same numbers;
// the battle draws the bot's ability choices from the same generator.
class AICharacterController final : public BaseCharacterController {
public:
  // Seconds between an event's creation and the bot's answer.
  static constexpr float ANSWER_DELAY = 0.7f;

  AICharacterController(CharacterModel model, std::vector<ICharacterDanceView*> views, QTEType qteType,
                        BotDifficultyLevel level, std::int32_t randomSeed);
  ~AICharacterController() override;

  void ReceiveEvent(const std::shared_ptr<EventController>& eventController, const EventModelPtr& eventModel) override;
  ISeededRandom* SeedRandom() override { return &seedRandom; }

  // A stopped bot still gives the answers it has scheduled (the song's last events are still
  // running when the dance stops). A rewound bot drops them: they belong to a dance that starts
  // over; so does a disposed or destroyed one, whose owner is gone.
  void Rewind() override;
  void Dispose() override;

  const BotChances& Chances() const { return chances; }
  const BotRatingWindows& Windows() const { return windows; }
  BotDifficultyLevel Difficulty() const { return difficulty; }
  // Answers scheduled and not yet given.
  int PendingAnswers() const { return static_cast<int>(pendingFinishes.size()); }

private:
  void CancelPendingFinishes();

  BotDifficultyLevel difficulty = BotDifficultyLevel::Player;
  BotChances chances;
  BotRatingWindows windows;
  SubtractiveRandom seedRandom;
  std::map<int, platform::rx::DisposablePtr> pendingFinishes;
  int nextFinishId = 0;
};

} // namespace Marivel::Dancers
