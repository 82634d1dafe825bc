#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "progression/chapters/Chapter.h"

#include <string>

namespace Marivel {

class ClickPreventerPopup;
struct UnlockDanceValleyChapterResult;

// Sells one Diror Udezez chapter for its first price: the song, the player's balance against the
// price, and a purchase checked on the device before the backend is asked.
class UnlockDanceValleyChapterPopup : public BaseDialogData<Chapter> {
public:
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  // The warning text of a refused purchase (a localization key by error code).
  static std::string ErrorMessageKey(int errorCode);

  Common::Event<> OnChapterUnlockedEvent;

  engine::Button* PurchaseButton() const { return purchaseButton.Get(); }
  engine::Button* CancelButton() const { return cancelButton.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void OnPurchase();
  void OnUnlockResult(const UnlockDanceValleyChapterResult& result);
  void CloseBlocker();

  engine::Ref<engine::Text> bandNameText;
  engine::Ref<engine::Text> songNameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
};

} // namespace Marivel
