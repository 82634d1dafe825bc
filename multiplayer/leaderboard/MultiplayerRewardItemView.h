#pragma once

#include "backend/leaderboards/LeaderboardPrizesModel.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hud/rewards/StageInfoRewardView.h"

#include <memory>

namespace Marivel::Multiplayer {

// One prize row: the place or places, the prizes, and while the local player's place lies in
// the range a marker and the time until the leaderboard resets.
class MultiplayerRewardItemView : public engine::Component {
public:
  static void BuildTemplate(engine::GameObject& root);

  void Show(const std::shared_ptr<LeaderboardPrizeItem>& item);
  void Hide();

  engine::Text* PlaceText() const { return placeText.Get(); }
  engine::Text* TimeText() const { return timeText.Get(); }
  engine::GameObject* ValidMarker() const { return validMarker.Get(); }
  StageInfoRewardView* Rewards() const { return rewardsView.Get(); }

protected:
  void OnDestroy() override { Hide(); }

private:
  void ShowTimeLeft(std::chrono::seconds left);

  std::shared_ptr<LeaderboardPrizeItem> item;
  engine::Ref<engine::Text> placeText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> validMarker;
  engine::Ref<StageInfoRewardView> rewardsView;
  engine::Connection validChanged;
  engine::Connection timeChanged;
};

} // namespace Marivel::Multiplayer
