#pragma once

namespace Marivel {

// Registers the received-notification popup's template and makes it the popup that push
// messages open (through the dialog manager of the run).
class ReceivedNotificationPopupSetup {
public:
  ReceivedNotificationPopupSetup() = delete;
  static void Register();
};

} // namespace Marivel
