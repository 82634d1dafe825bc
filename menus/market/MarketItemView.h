#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "menus/market/MarketItemModel.h"
#include "platform/tween/Tweener.h"

#include <string>

namespace Marivel {

// One offer of the market: icon, name, description, the price on its buy button and, for a loot
// box, a button that lists the box's drop chances.
class MarketItemView : public engine::Component {
public:
  static constexpr float APPEAR_DURATION = 0.33f;
  static constexpr engine::Vector2 TILE_SIZE{270.0f, 370.0f};

  static MarketItemView* Build(engine::GameObject& parent, const std::string& name);

  Common::Event<const MarketItemModel&>& OnBuyButtonClickedEvent() { return onBuyButtonClickedEvent; }
  void Show(const MarketItemModel& model);
  void Hide();
  const MarketItemModel& Target() const { return target; }

  // The icon's size: its picture's own size with width and height each clamped to `maxSize`.
  static engine::Vector2 ClampedIconSize(engine::Vector2 native, engine::Vector2 maxSize);

  engine::Button* BuyButton() const { return purchaseButton.Get(); }
  engine::Button* ContentButton() const { return lootboxContentButton.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  engine::Vector2 maxSize{200.0f, 200.0f};

protected:
  void OnDestroy() override;

private:
  void StopTweens();

  MarketItemModel target;
  engine::Ref<engine::Button> lootboxContentButton;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  platform::tween::TweenerPtr<float> appear;
  Common::Event<const MarketItemModel&> onBuyButtonClickedEvent;
};

} // namespace Marivel
