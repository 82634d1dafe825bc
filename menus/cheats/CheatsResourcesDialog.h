#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/cheats/CheatsInputModel.h"
#include "menus/cheats/CheatsInputView.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// The balances sub-panel of the cheats: one row per currency and energy; setting a row asks the
// debug backend for the difference, then the rows are made again from the new balances.
class CheatsResourcesDialog : public engine::Component {
public:
  static CheatsResourcesDialog* Build(engine::GameObject& parent);

  void Show();
  void Hide();
  void OnCurrencyValueChanged(const std::string& currencyName, int value);
  const std::vector<std::shared_ptr<CheatsInputModel>>& Models() const { return models; }
  std::vector<CheatsInputView*> Views() const;

private:
  std::vector<std::shared_ptr<CheatsInputModel>> models;
  std::vector<engine::Ref<CheatsInputView>> views;
  engine::Ref<engine::GameObject> rows;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> closeButton;
  engine::LifeToken life;
};

} // namespace Marivel
