#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hud/rewards/RewardView.h"
#include "progression/rewards/RewardData.h"

#include <vector>

namespace Marivel {

// A row of rewards, centred, one RewardView per reward; views are reused and surplus ones hidden.
class StageInfoRewardView : public engine::Component {
public:
  void Show(const std::vector<RewardData>& rewards);
  void Hide();

  // The space between two tiles' edges; the row is laid out again at once.
  void SetSpacing(float value);
  float Spacing() const { return spacing; }
  void SetTileSize(float value) { tileSize = value; }
  // The views in use, in reward order.
  std::vector<RewardView*> Views() const;

private:
  void Layout();

  std::vector<engine::Ref<RewardView>> views;
  int shown = 0;
  float spacing = 60.0f;
  float tileSize = 160.0f;
};

} // namespace Marivel
