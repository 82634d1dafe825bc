/*
 * Resolves a reward id into a name and a balance and packs both into the event's payload. The
 * payload is fixed when the event is constructed, so the balance is the one held at that moment.
 * The filter runs only in Send: an event for a skipped id is still built in full but does not
 * reach the base class's Send.
 */
#include "progression/analytics/ResourceRewardedAnalyticsEvent.h"

#include "foundation/extensions/StringExtensions.h"
#include "progression/account/LocalAccount.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/rewards/ItemsUtil.h"

namespace Marivel::Analytics {

namespace {

Common::Serialization::Json Payload(ResourceSource source, const std::string& itemId, int amount) {
  std::string name;
  // Stays -1 for experience and for ids that are neither decimal nor a ResourceType name. A 0 can
  // also mean that there is no account.
  int balance = -1;
  const auto account = LocalAccount::Get();
  if (StringExtensions::EqualsIgnoreCase(itemId, "Exp")) {
    name.clear();
  } else if (const auto decimal = ItemsUtil::ParseDecimalItemId(itemId)) {
    const auto item = ItemsCatalog::GetItemById(*decimal);
    name = item != nullptr ? item->Item().DisplayName : std::string();
    balance = account != nullptr ? account->Inventory.GetAmountOfItem(*decimal) : 0;
  } else if (const auto type = Common::ParseEnumName<ResourceType>(itemId)) {
    name = Common::EnumName(*type);
    const auto* currency = account != nullptr ? account->GetCurrencyByItemType(*type) : nullptr;
    balance = currency != nullptr ? currency->Value : 0;
  } else {
    name = itemId;
  }
  return Common::Serialization::Json{{"item_source", std::string(Common::EnumName(source))},
                                     {"item_name", name},
                                     {"item_income_amount", amount},
                                     {"item_amount", balance}};
}

} // namespace

// The base class is built before itemId, so Payload must take the parameter and not the member.
ResourceRewardedAnalyticsEvent::ResourceRewardedAnalyticsEvent(ResourceSource source, const std::string& id, int amount)
    : BaseAnalyticsEvent(AnalyticsEventType::ResourceRewarded, Payload(source, id, amount)), itemId(id) {}

void ResourceRewardedAnalyticsEvent::Send() const {
  for (const char* skipped : {"BE", "PE", "HC", "SC", "Exp"}) {
    if (StringExtensions::EqualsIgnoreCase(itemId, skipped)) {
      return;
    }
  }
  BaseAnalyticsEvent::Send();
}

} // namespace Marivel::Analytics
