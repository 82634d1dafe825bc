/*
 * Describes one in-game purchase as an ItemBought event whose payload is complete once the
 * constructor returns.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A market purchase for game currency (category and currency by member name).
class ItemBoughtAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Category, currency and item name are all plain strings, so the compiler does not catch a wrong
  // order; the price sits between them as a whole number.
  ItemBoughtAnalyticsEvent(const std::string& category, const std::string& currency, int price,
                           const std::string& itemName)
      : BaseAnalyticsEvent(AnalyticsEventType::ItemBought, Json{{"shop_item_category", category},
                                                                {"currency", currency},
                                                                {"purchase_price", price},
                                                                {"purchase_name", itemName}}) {}
};

} // namespace Marivel::Analytics
