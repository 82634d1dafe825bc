#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "platform/photon/realtime/PhotonView.h"

namespace Common::Synchronization {

// Colours its object the same random colour on every room member's screen: on start it picks a
// colour and calls "ChangeColour" with its (r, g, b) on all members, which tints the object's
// renderer with full opacity.
class ChangeColor final : public engine::Component {
public:
  static constexpr const char* CHANGE_COLOUR = "ChangeColour";

  void ChangeColour(engine::Vector3 rgb);

protected:
  void Awake() override;
  void Start() override;

private:
  void RegisterRpc();

  engine::Ref<platform::photon::realtime::PhotonView> photonView;
};

} // namespace Common::Synchronization
