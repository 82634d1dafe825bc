#pragma once

#include "engine/core/Connection.h"

#include <utility>
#include <vector>

namespace engine {

// Several connections ended together (a view's subscriptions, dropped with the view).
class ConnectionList {
public:
  void Add(Connection connection) { connections.push_back(std::move(connection)); }
  void DisconnectAll() { connections.clear(); }
  bool Empty() const { return connections.empty(); }

private:
  std::vector<Connection> connections;
};

} // namespace engine
