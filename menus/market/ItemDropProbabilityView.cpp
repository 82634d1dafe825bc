/*
 * Fills one row from a drop entry, looking the item up by id and skipping labels that are unset or
 * gone.
 */
#include "menus/market/ItemDropProbabilityView.h"

#include "progression/catalog/IInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <cstdio>

namespace Marivel {

// The value is already a percentage and is not scaled: 0.5 gives "0.50%". "100.00%" needs 8 bytes
// with its terminator, well within the buffer.
std::string ItemDropProbabilityView::ProbabilityText(float percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percent));
  return text;
}

void ItemDropProbabilityView::Show(const ItemDropProbability& entry) {
  BaseTargetViewer::Show(entry);
  const auto item = ItemsCatalog::GetItemById(entry.ItemId);
  if (engine::Text* label = nameText.Get()) {
    label->SetText(item != nullptr ? item->LocalizedDisplayName() : entry.ItemId);
  }
  if (engine::Text* label = descriptionText.Get()) {
    // Writing an empty string clears text left from an earlier entry.
    label->SetText(item != nullptr ? item->LocalizedDescription() : std::string());
  }
  if (engine::Text* label = probabilityText.Get()) {
    label->SetText(ProbabilityText(entry.Probability));
  }
  if (engine::Image* image = icon.Get(); image != nullptr && item != nullptr && item->CustomData() != nullptr) {
    image->SetSprite(item->CustomData()->IconAddressable);
  }
}

} // namespace Marivel
