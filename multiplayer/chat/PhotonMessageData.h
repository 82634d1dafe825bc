#pragma once

#include "backend/records/DateTimeJson.h"

#include <chrono>
#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// One chat message as it travels, public or private: compact JSON of these six keys. The target
// is empty for a public message.
struct PhotonMessageData {
  using TimePoint = std::chrono::system_clock::time_point;

  std::string PlayerName;
  std::string PlayFabId;
  std::string TargetName;
  std::string TargetId;
  std::string Message;
  TimePoint DateUtc{};

  PhotonMessageData() = default;
  PhotonMessageData(std::string playerName, std::string playFabId, std::string targetName, std::string targetId,
                    std::string message, TimePoint dateUtc)
      : PlayerName(std::move(playerName)), PlayFabId(std::move(playFabId)), TargetName(std::move(targetName)),
        TargetId(std::move(targetId)), Message(std::move(message)), DateUtc(dateUtc) {}

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using M = PhotonMessageData;
    return std::make_tuple(Field("PlayerName", &M::PlayerName), Field("PlayFabId", &M::PlayFabId),
                           Field("TargetName", &M::TargetName), Field("TargetId", &M::TargetId),
                           Field("Message", &M::Message), Field("DateUtc", &M::DateUtc));
  }

  std::string ToJson() const;
  // Nothing for text that is not a readable record (the caller logs with its context).
  static std::optional<PhotonMessageData> FromJson(const std::string& json);
};

} // namespace Marivel
