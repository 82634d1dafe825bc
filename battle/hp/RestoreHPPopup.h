#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialog.h"
#include "progression/rewards/PlayFabPrice.h"

#include <functional>
#include <memory>

namespace Marivel {

// Buys one restoration of the dance HP: shows the price and the balance before and after, and
// on Yes asks the backend ("tryRestoreHP"), with the buttons locked while it waits. Opened by
// DialogManager::OpenRestoreHPPopup(price, yesAction, noAction).
class RestoreHPPopup : public BaseDialog {
public:
  using Action = std::function<void()>;

  static void BuildTemplate(engine::GameObject& root);
  // Registers the template under "Dialogs/RestoreHPPopup". Idempotent.
  static void RegisterTemplate();

  void Initialize(const PlayFabPrice& price, Action yesAction, Action noAction);

  engine::Button* YesButton() const { return yesButton.Get(); }
  engine::Button* NoButton() const { return noButton.Get(); }
  engine::Text* MessageText() const { return messageText.Get(); }
  engine::Text* CurrencyText() const { return currencyText.Get(); }
  engine::Text* CurrentAmountText() const { return currentAmountText.Get(); }
  engine::Text* AmountAfterText() const { return amountAfterText.Get(); }
  // True while the backend's answer is awaited.
  bool IsWaitingForBackend() const { return waiting; }

protected:
  void OnDestroy() override;

private:
  void OnYes();
  void OnNo();
  void OnRestoreAnswer(bool restored);
  void OnRestoreFailed(const std::string& error);
  void ShowNotEnoughCurrency();
  void SetButtonsInteractable(bool value);
  void UnbindButtons();

  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> currencyText;
  engine::Ref<engine::Text> currentAmountText;
  engine::Ref<engine::Text> amountAfterText;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  PlayFabPrice price;
  Action yesAction;
  Action noAction;
  bool waiting = false;
  // Backend answers hold this weakly: one that arrives after the dialog is gone does nothing.
  engine::LifeToken life;
};

} // namespace Marivel
