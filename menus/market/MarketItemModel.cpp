/*
 * Turns an offer's prices into display text and picks the one price that a purchase is charged.
 */
#include "menus/market/MarketItemModel.h"

#include "progression/extensions/ResourceExtensions.h"

namespace Marivel {

std::string MarketItemModel::GetPriceString() const {
  if (IsRealMoneyItem) {
    return StorePrice;
  }
  std::string text;
  // The blank goes in only once there is text, so 100 of type 2 and 5 of type 3 give "100
  // <sprite=2> 5 <sprite=3>".
  for (const Resource& price : Prices) {
    if (!text.empty()) {
      text += " ";
    }
    text += std::to_string(price.Amount()) + " <sprite=" + std::to_string(static_cast<int>(price.Type())) + ">";
  }
  return text;
}

const Resource* MarketItemModel::PaidPrice() const {
  for (const Resource& price : Prices) {
    if (ResourceExtensions::IsCurrency(price) && price.Amount() > 0) {
      return &price;
    }
  }
  return nullptr;
}

std::string MarketItemModel::ToString() const {
  return "Id: " + Id + ", IconAddressable: " + IconAddressable + ", DisplayName: " + DisplayName +
         ", Description: " + Description;
}

} // namespace Marivel
