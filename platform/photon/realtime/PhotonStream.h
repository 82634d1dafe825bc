#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::photon::realtime {

// One value of an observed stream or of a remote call's arguments.
using StreamValue = std::variant<bool, std::int32_t, float, std::string, engine::Vector3, engine::Quaternion>;

enum class StreamMode { Writing, Reading };

// The values one network view sends per send tick: the owner writes them in order, every other
// copy reads them back in the same order.
class PhotonStream {
public:
  explicit PhotonStream(StreamMode mode, std::vector<StreamValue> values = {});

  bool IsWriting() const { return mode == StreamMode::Writing; }
  bool IsReading() const { return mode == StreamMode::Reading; }

  // Writing only; ignored while reading.
  void SendNext(StreamValue value);
  // Reads the next value into `out` when it is held with exactly the type T and returns true; an
  // absent value or one of another type leaves `out` as it was and returns false (the value is
  // still consumed, so the values after it keep their places).
  template <typename T>
  bool ReceiveNext(T& out) {
    if (!IsReading() || next >= values.size()) {
      return false;
    }
    const T* value = std::get_if<T>(&values[next++]);
    if (value == nullptr) {
      return false;
    }
    out = *value;
    return true;
  }

  const std::vector<StreamValue>& Values() const { return values; }
  std::size_t Count() const { return values.size(); }

private:
  StreamMode mode;
  std::vector<StreamValue> values;
  std::size_t next = 0;
};

} // namespace platform::photon::realtime
