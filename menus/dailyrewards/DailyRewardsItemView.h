#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/dailyrewards/DailyRewardsItemModel.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace Marivel {

// One day tile: the reward's icon and amount, the day number, a tick once received and a glow
// on the current day; it follows its model's changes while shown.
class DailyRewardsItemView : public engine::Component {
public:
  static DailyRewardsItemView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     float size);

  void Show(std::shared_ptr<DailyRewardsItemModel> model);
  void Hide();
  const std::shared_ptr<DailyRewardsItemModel>& Model() const { return model; }
  engine::GameObject* ReceivedMarker() const { return receivedMarker.Get(); }
  engine::GameObject* SelectedMarker() const { return selectedMarker.Get(); }
  engine::Text* AmountText() const { return amountText.Get(); }

  float receivedMarkerScaleDuration = 0.15f;

protected:
  void OnDestroy() override;

private:
  void RefreshReceived(bool animate);
  void RefreshSelected();

  std::shared_ptr<DailyRewardsItemModel> model;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::GameObject> receivedMarker;
  engine::Ref<engine::GameObject> selectedMarker;
  engine::Connection receivedListener;
  engine::Connection selectedListener;
  platform::tween::TweenerPtr<engine::Vector3> scale;
};

} // namespace Marivel
