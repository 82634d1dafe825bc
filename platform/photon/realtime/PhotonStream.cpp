/*
 * Collects stream values in the order they are written, after those given at construction; a
 * stream that is not writing drops the value.
 */
#include "platform/photon/realtime/PhotonStream.h"

#include <utility>

namespace platform::photon::realtime {

PhotonStream::PhotonStream(StreamMode streamMode, std::vector<StreamValue> streamValues)
    : mode(streamMode), values(std::move(streamValues)) {}

void PhotonStream::SendNext(StreamValue value) {
  if (IsWriting()) {
    values.push_back(std::move(value));
  }
}

} // namespace platform::photon::realtime
