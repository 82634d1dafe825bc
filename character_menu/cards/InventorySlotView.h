/*
 * Declares a tile bound to a live slot model. It holds two links that end with each rebind, hide
 * or destroy: the subscription to the slot's amount and the listener on the button.
 */
#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

class InventorySlotModel;

// An inventory slot tile: the item's icon and name and how many there are, kept up to date.
class InventorySlotView : public Common::GUI::BaseTargetViewer<std::shared_ptr<InventorySlotModel>> {
public:
  engine::Signal<const std::shared_ptr<InventorySlotModel>&> OnSlotClickedEvent;

  void SetParts(engine::Button* slot, engine::Image* image, engine::Text* name, engine::Text* amount) {
    slotButton = slot;
    itemImage = image;
    itemNameText = name;
    itemAmountText = amount;
  }

  void Show(const std::shared_ptr<InventorySlotModel>& slot) override;
  void Hide() override;

protected:
  void OnDestroy() override;

private:
  void Unwire();
  void RefreshAmount();

  engine::Ref<engine::Button> slotButton;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> itemAmountText;
  engine::Connection amountConnection;
  // The id that AddListener returned, or -1 when none is held. Keeping it lets Unwire remove just
  // this view's listener and leave others on the button.
  int clickListener = -1;
};

} // namespace Marivel
