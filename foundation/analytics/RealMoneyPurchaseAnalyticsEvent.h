/*
 * Reports one step of a real-money purchase as an ItemBoughtForMoney event. The step travels in
 * the payload, so start, success and failure share one event type.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/analytics/PurchaseStep.h"

#include <algorithm>
#include <string>

namespace Marivel::Analytics {

// A real-money purchase step; the price text always uses a decimal point.
class RealMoneyPurchaseAnalyticsEvent : public BaseAnalyticsEvent {
public:
  RealMoneyPurchaseAnalyticsEvent(const std::string& itemCategory, std::string purchasePrice,
                                  const std::string& currency, const std::string& itemName, PurchaseStep step)
      : BaseAnalyticsEvent(AnalyticsEventType::ItemBoughtForMoney,
                           Json{{"shop_item_category", itemCategory},
                                {"purchase_price", WithPoint(std::move(purchasePrice))},
                                {"currency", currency},
                                {"purchase_name", itemName},
                                {"purchase_step", std::string(Common::EnumName(step))}}) {}

private:
  // Replaces each comma, so "4,99" becomes "4.99" and a price without commas stays as it is. The
  // text is taken by value, which leaves the caller's string untouched.
  static std::string WithPoint(std::string price) {
    std::replace(price.begin(), price.end(), ',', '.');
    return price;
  }
};

} // namespace Marivel::Analytics
