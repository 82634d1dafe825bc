#pragma once

#include "platform/playfab/client/IPlayFabClient.h"

#include <memory>

namespace Marivel {

// The one client library of the run, for every backend service. The game's composition sets it
// at start (the local server by default); tests set a client over an in-memory server. Setting a
// client also hooks PlayFabCallManager onto its events. With no client set, services log an
// error and answer their failure path.
class PlayFabApi {
public:
  PlayFabApi() = delete;

  static void SetClient(std::shared_ptr<platform::playfab::IPlayFabClient> client);
  static const std::shared_ptr<platform::playfab::IPlayFabClient>& Client();
  static bool HasClient();
};

} // namespace Marivel
