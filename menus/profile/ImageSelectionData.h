#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// What the picture picker shows and whom it tells: texts already localized, the address selected
// at the start (it may match none), whether confirming closes the picker, the pictures' addresses
// in display order and the callback that receives the chosen address.
struct ImageSelectionData {
  ImageSelectionData() = default;
  ImageSelectionData(std::string title, std::string confirmButtonText, std::string defaultSelected, bool closeOnConfirm,
                     std::vector<std::string> imageAddressables, std::function<void(const std::string&)> onConfirmed)
      : Title(std::move(title)), ConfirmButtonText(std::move(confirmButtonText)),
        DefaultSelected(std::move(defaultSelected)), CloseOnConfirm(closeOnConfirm),
        ImageAddressables(std::move(imageAddressables)), OnConfirmedCallback(std::move(onConfirmed)) {}

  std::string Title;
  std::string ConfirmButtonText;
  std::string DefaultSelected;
  bool CloseOnConfirm = false;
  std::vector<std::string> ImageAddressables;
  std::function<void(const std::string&)> OnConfirmedCallback;

  // "Title: {0}, ConfirmButtonText: {1}, DefaultSelected: {2}, ImageAddressables: {3}" (addresses
  // joined with single spaces).
  std::string ToString() const {
    std::string joined;
    for (const std::string& address : ImageAddressables) {
      joined += (joined.empty() ? "" : " ") + address;
    }
    return "Title: " + Title + ", ConfirmButtonText: " + ConfirmButtonText + ", DefaultSelected: " + DefaultSelected +
           ", ImageAddressables: " + joined;
  }
};

} // namespace Marivel
