#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "hud/rewards/StageInfoRewardView.h"

#include <string>
#include <vector>

namespace Marivel {

// A reward row that scrolls sideways when it is longer than its place; every Show starts at its
// beginning.
class StageInfoScrolledRewardView : public StageInfoRewardView {
public:
  // A viewport of `size` at `position` under `parent`, its content the row.
  static StageInfoScrolledRewardView* Build(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position, engine::Vector2 size);

  void Show(const std::vector<RewardData>& rewards);
  engine::ScrollRect* Scroll() const { return scrollRect.Get(); }

private:
  engine::Ref<engine::ScrollRect> scrollRect;
};

} // namespace Marivel
