#pragma once

#include <vector>

namespace platform::photon::realtime {

enum class ReceiverGroup { Others, All, MasterClient };

struct RaiseEventOptions {
  ReceiverGroup Receivers = ReceiverGroup::Others;
  // When not empty, only these actors receive the event (Receivers is then not looked at).
  std::vector<int> TargetActors;
};

// Events are always delivered reliably and in order; the flag is kept for the callers' intent.
enum class SendOptions { SendReliable, SendUnreliable };

} // namespace platform::photon::realtime
