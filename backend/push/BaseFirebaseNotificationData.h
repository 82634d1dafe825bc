#pragma once

#include "backend/push/FirebaseNotificationBase.h"
#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include <exception>
#include <optional>
#include <string>

namespace Marivel {

// A push popup type whose custom data is a T: the message's custom-data text read as T with the
// serializer (left unset when the text is empty). A text that does not read as T refuses the
// message, which is then not shown.
template <typename T>
class BaseFirebaseNotificationData : public FirebaseNotificationBase {
public:
  const std::optional<T>& CustomData() const { return customData; }

  bool Initialize(std::string notificationTitle, std::string notificationMessage, std::string notificationSenderId,
                  std::string yes, std::string no, const std::string& text) override {
    customData.reset();
    return FirebaseNotificationBase::Initialize(std::move(notificationTitle), std::move(notificationMessage),
                                                std::move(notificationSenderId), std::move(yes), std::move(no), text);
  }

protected:
  bool ReadCustomData(const std::string& text) override {
    try {
      customData = ReadRecord(text);
    } catch (const std::exception& error) {
      engine::Debug::LogWarning("The push message's custom data cannot be read: " + std::string(error.what()));
      customData.reset();
    }
    return customData.has_value();
  }
  // The record from a non-empty text; nothing when it is not one. May throw on unreadable JSON.
  virtual std::optional<T> ReadRecord(const std::string& text) {
    return Common::Serialization::JsonSerializer::Deserialize<T>(text);
  }

private:
  std::optional<T> customData;
};

} // namespace Marivel
