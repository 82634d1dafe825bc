#pragma once

#include "backend/push/IFirebaseNotification.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel {

// The texts every push popup type keeps, and Show through the popup opener that the game's
// composition sets (the received-notification popup lives in the menus above this layer).
class FirebaseNotificationBase : public IFirebaseNotification,
                                 public std::enable_shared_from_this<FirebaseNotificationBase> {
public:
  using PopupOpener = std::function<void(std::shared_ptr<IFirebaseNotification>)>;
  // DialogManager.OpenReceivedNotificationPopup; without it Show only logs.
  static void SetPopupOpener(PopupOpener opener);

  const std::string& NotificationTitle() const override { return title; }
  const std::string& NotificationMessage() const override { return message; }
  const std::string& NotificationSenderId() const override { return senderId; }
  const std::string& YesText() const override { return yesText; }
  const std::string& NoText() const override { return noText; }

  bool Initialize(std::string notificationTitle, std::string notificationMessage, std::string notificationSenderId,
                  std::string yes, std::string no, const std::string& customData) override;
  void Show() override;

protected:
  // The type's custom record from its JSON text (never empty here); false when unreadable.
  virtual bool ReadCustomData(const std::string& customData) = 0;

private:
  std::string title;
  std::string message;
  std::string senderId;
  std::string yesText;
  std::string noText;
};

} // namespace Marivel
