#pragma once

#include <string>

namespace Marivel {

// A push popup type: the five texts of the message, its custom record, and what its two buttons
// do. Show opens the received-notification popup with it.
class IFirebaseNotification {
public:
  virtual ~IFirebaseNotification() = default;

  virtual const std::string& NotificationTitle() const = 0;
  virtual const std::string& NotificationMessage() const = 0;
  virtual const std::string& NotificationSenderId() const = 0;
  virtual const std::string& YesText() const = 0;
  virtual const std::string& NoText() const = 0;

  // Stores the texts and reads `customData` (when not empty) into the type's custom record; false
  // when the custom data cannot be read, and the popup is then not shown.
  virtual bool Initialize(std::string notificationTitle, std::string notificationMessage,
                          std::string notificationSenderId, std::string yesText, std::string noText,
                          const std::string& customData) = 0;
  virtual void YesAction() = 0;
  virtual void NoAction() = 0;
  virtual void Show() = 0;
};

} // namespace Marivel
