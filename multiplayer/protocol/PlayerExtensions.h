#pragma once

#include "foundation/tables/Sexes.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/Player.h"

#include <memory>

namespace Marivel {

class PlayerAccount;

class PlayerExtensions {
public:
  PlayerExtensions() = delete;

  // A fresh account decoded from a member's ten player properties; nullptr when one of them is
  // missing, has another type, or its JSON does not read.
  static std::shared_ptr<PlayerAccount> ToBasePlayer(const platform::photon::realtime::Player& member);
  static std::shared_ptr<PlayerAccount> ToBasePlayer(const platform::photon::realtime::Hashtable& properties);

  // Female for Male, Male for Female, any other value unchanged.
  static Sexes Opposite(Sexes sex);
};

} // namespace Marivel
