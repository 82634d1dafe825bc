#pragma once

#include <string>

namespace Marivel {

// One line of talk: who says it and what.
struct ChatReplicaData {
  std::string Speaker;
  std::string Replica;
};

} // namespace Marivel
