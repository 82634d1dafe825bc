/*
 * Holds one calendar day's fixed reward details and two changeable flags, received and selected,
 * each with its own event. A setter stores the new value before it raises the event, because
 * listeners get no argument and read the flag back from the model.
 */
#pragma once

#include "foundation/common/Event.h"

#include <string>

namespace Marivel {

// One day of the daily reward calendar.
class DailyRewardsItemModel {
public:
  DailyRewardsItemModel(int dayIndex, std::string spriteAddressable, std::string name, int amount, bool isReceived)
      : DayIndex(dayIndex), SpriteAddressable(std::move(spriteAddressable)), Name(std::move(name)), Amount(amount),
        isReceived(isReceived) {}

  // Raised only when the value changes.
  Common::Event<>& OnIsReceivedChangedEvent() { return onIsReceivedChangedEvent; }
  Common::Event<>& OnIsSelectedChangedEvent() { return onIsSelectedChangedEvent; }

  // One-based: the tab passes its loop index plus 1, so the tile at index 0 reads day 1.
  const int DayIndex;
  const std::string SpriteAddressable;
  const std::string Name;
  const int Amount;

  bool IsReceived() const { return isReceived; }
  bool IsSelected() const { return isSelected; }
  void SetIsReceived(bool value) {
    if (value != isReceived) {
      isReceived = value;
      onIsReceivedChangedEvent.Invoke();
    }
  }
  void SetIsSelected(bool value) {
    if (value != isSelected) {
      isSelected = value;
      onIsSelectedChangedEvent.Invoke();
    }
  }

private:
  bool isReceived = false;
  bool isSelected = false;
  Common::Event<> onIsReceivedChangedEvent;
  Common::Event<> onIsSelectedChangedEvent;
};

} // namespace Marivel
