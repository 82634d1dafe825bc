#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/rewards/Resource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class PlayerAccount;

// A button for a price in one or more resources: it shows the amounts with their icons and runs
// the success action when the player has every amount, the failure action otherwise.
class PurchaseButton : public engine::Component {
public:
  using Action = std::function<void()>;
  static constexpr const char* PRICE_TEMPLATE = "{1} <sprite={0}>";

  // The button's scene object: the button with its price label, a can-buy and a cannot-buy
  // marker and the cannot-buy label.
  static PurchaseButton* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size);

  void Initialize(const std::string& text, std::vector<Resource> prices, Action onSuccess, Action onFailure);
  void SetInteractable(bool value);
  void SetCanBuy(bool value, const std::string& text);
  // "{1} <sprite={0}>" per price (a negative amount shows as 0), joined by one blank.
  static std::string PriceText(const std::vector<Resource>& prices);

  engine::Button* GetButton() const { return button.Get(); }
  engine::Text* PriceLabel() const { return priceText.Get(); }
  engine::Text* CannotBuyLabel() const { return cannotBuyText.Get(); }
  engine::GameObject* CanBuyMarker() const { return canBuyObject.Get(); }
  engine::GameObject* CannotBuyMarker() const { return cannotBuyObject.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnClick();

  engine::Ref<engine::GameObject> canBuyObject;
  engine::Ref<engine::GameObject> cannotBuyObject;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> cannotBuyText;
  engine::Ref<engine::Button> button;
  std::shared_ptr<PlayerAccount> playerAccount;
  Action onSuccess;
  Action onFailure;
  std::vector<Resource> prices;
};

} // namespace Marivel
