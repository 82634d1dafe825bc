#pragma once

#include "multiplayer/chat/ChannelNameJson.h"

#include <chrono>
#include <functional>
#include <string>

namespace Marivel {

class ChatView;

// The chat of one multiplayer room, kept by the room's screen: entering shows the chat panel with
// the room's own channel (category as name, the realtime room name as id, the lobby colour of the
// chat settings) joined, selected and made the default, the general channel hidden; leaving sets
// the room channel's time limit to now (its lines so far stay, later ones are not shown) and
// brings the general channel back as the default, selected and shown one. The room channel stays
// subscribed. Entering the same room again lifts its limit and reads its history anew.
class LobbyChat {
public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // The system clock unless set (tests).
  void SetClock(Clock value) { clock = std::move(value); }

  void Enter(const std::string& roomCategory, const std::string& roomName);
  void Leave();

  const ChannelNameJson& Channel() const { return channel; }
  const std::string& ChannelJson() const { return channelJson; }

private:
  ChannelNameJson channel;
  std::string channelJson;
  Clock clock;
};

} // namespace Marivel
