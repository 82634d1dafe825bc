/*
 * Fills one row with the icon, name and description of a catalog item. Build lays out the widgets,
 * and Show looks the id up in ItemsCatalog and writes every widget anew, so a row can be reused
 * for another item.
 */
#include "menus/rewards/ItemDescriptionView.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/catalog/IInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

namespace Marivel {

ItemDescriptionView* ItemDescriptionView::Build(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {1100.0f, 130.0f});
  auto* view = rect->gameObject()->AddComponent<ItemDescriptionView>();
  engine::GameObject& row = *rect->gameObject();
  auto* icon =
      PopupLayout::Rect(row, "Icon", {-480.0f, 0.0f}, {110.0f, 110.0f})->gameObject()->AddComponent<engine::Image>();
  // Icons of other proportions are fitted into the 110 by 110 square without being stretched.
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  view->iconImage = icon;
  view->nameText = PopupLayout::Label(row, "Name", {-220.0f, 0.0f}, {380.0f, 70.0f}, 38.0f);
  view->descriptionText = PopupLayout::Label(row, "Description", {290.0f, 0.0f}, {600.0f, 120.0f}, 28.0f);
  return view;
}

void ItemDescriptionView::Show(const std::string& itemId) {
  target = itemId;
  gameObject()->SetActive(true);
  const auto item = ItemsCatalog::GetItemById(itemId);
  // An unknown id is logged but still shown: the id stands in for the name, the description is
  // blank and the icon hidden.
  if (item == nullptr) {
    engine::Debug::LogWarning("ItemDescriptionView: item " + itemId + " is not in the catalog");
  }
  if (engine::Text* text = nameText.Get()) text->SetText(item != nullptr ? item->LocalizedDisplayName() : itemId);
  if (engine::Text* text = descriptionText.Get())
    text->SetText(item != nullptr ? item->LocalizedDescription() : std::string());
  if (engine::Image* image = iconImage.Get()) {
    const bool hasIcon =
        item != nullptr && item->CustomData() != nullptr && !item->CustomData()->IconAddressable.empty();
    // Set in both cases, so a reused row neither keeps the last item's icon nor stays without one.
    image->gameObject()->SetActive(hasIcon);
    if (hasIcon) image->SetSprite(item->CustomData()->IconAddressable);
  }
}

} // namespace Marivel
