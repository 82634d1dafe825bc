#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/common/ResourceType.h"

#include <string>
#include <vector>

namespace Marivel {

// The title strip of the economy dialogs: the dialog's title and the player's balance of the
// chosen currencies, kept up to date while shown.
class CurrencyBar : public engine::Component {
public:
  static CurrencyBar* Build(engine::GameObject& parent, engine::Vector2 position, float width);

  void SetTitle(const std::string& text);
  void ShowCurrencies(std::vector<ResourceType> types);
  const std::vector<ResourceType>& Currencies() const { return currencies; }
  std::string BalanceText() const;

protected:
  void Update() override;

private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> balanceText;
  std::vector<ResourceType> currencies;
  // The balances last written, so an idle frame compares numbers and writes nothing.
  std::vector<int> shownValues;
  bool dirty = true;
};

} // namespace Marivel
