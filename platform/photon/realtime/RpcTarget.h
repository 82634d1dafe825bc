#pragma once

namespace platform::photon::realtime {

// Who runs a remote call of a network view. All includes the caller (through its own queue, like
// everyone else, so every member runs the calls in the same order).
enum class RpcTarget { All, Others, MasterClient };

} // namespace platform::photon::realtime
