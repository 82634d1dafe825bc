/*
 * Stores a popup's texts and shows it through one opener shared by all popup types. Initialize has
 * to run before Show, or the popup opens with empty texts.
 */
#include "backend/push/FirebaseNotificationBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

FirebaseNotificationBase::PopupOpener& Opener() {
  static FirebaseNotificationBase::PopupOpener opener;
  return opener;
}

// After a reset Show only logs until an opener is set again.
const bool registered = engine::StaticResets::Register("FirebaseNotificationBase", [] { Opener() = nullptr; });

} // namespace

void FirebaseNotificationBase::SetPopupOpener(PopupOpener opener) { Opener() = std::move(opener); }

bool FirebaseNotificationBase::Initialize(std::string notificationTitle, std::string notificationMessage,
                                          std::string notificationSenderId, std::string yes, std::string no,
                                          const std::string& customData) {
  title = std::move(notificationTitle);
  message = std::move(notificationMessage);
  senderId = std::move(notificationSenderId);
  yesText = std::move(yes);
  noText = std::move(no);
  // The texts are already stored when this gives false, so the caller must drop the object rather
  // than show it.
  return customData.empty() || ReadCustomData(customData);
}

void FirebaseNotificationBase::Show() {
  if (!Opener()) {
    engine::Debug::LogWarning("No received-notification popup is set; the push message \"" + title + "\" is not shown");
    return;
  }
  // The object must be owned by a shared_ptr, otherwise shared_from_this throws; the opener gets
  // shared ownership.
  engine::SafeInvoke("received notification popup", Opener(),
                     std::static_pointer_cast<IFirebaseNotification>(shared_from_this()));
}

} // namespace Marivel
