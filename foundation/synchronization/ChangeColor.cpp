/*
 * Picks a random colour at start and sends it through the object's photon view; the tint is
 * applied when the call is received. Awake and Start both look up the view and register the
 * handler, and Start then sends. The handler checks the received values before ChangeColour
 * touches the renderer.
 */
#include "foundation/synchronization/ChangeColor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "foundation/helpers/BehaviourExtensions.h"
#include "foundation/widgets/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Common::Synchronization {
namespace {

namespace realtime = platform::photon::realtime;

// Hue, saturation and value in [0, 1] to red, green and blue.
engine::Vector3 FromHsv(float hue, float saturation, float value) {
  // Scales the hue to six sectors, with hue 1 wrapping round to 0. Hue 0.25, saturation 0.5 and
  // value 0.8 give h 1.5, c 0.4, x 0.2 and m 0.4, so case 1 yields (0.2, 0.4, 0) and the result is
  // (0.6, 0.8, 0.4).
  const float h = std::fmod(std::clamp(hue, 0.0f, 1.0f) * 6.0f, 6.0f);
  const float c = value * saturation;
  const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  const float m = value - c;
  engine::Vector3 rgb;
  switch (static_cast<int>(h)) {
  case 0: rgb = {c, x, 0.0f}; break;
  case 1: rgb = {x, c, 0.0f}; break;
  case 2: rgb = {0.0f, c, x}; break;
  case 3: rgb = {0.0f, x, c}; break;
  case 4: rgb = {x, 0.0f, c}; break;
  default: rgb = {c, 0.0f, x}; break;
  }
  return {rgb.x + m, rgb.y + m, rgb.z + m};
}

// NaN and infinite values are refused as well as those out of range.
bool IsColourChannel(float value) { return std::isfinite(value) && value >= 0.0f && value <= 1.0f; }

} // namespace

void ChangeColor::Awake() {
  photonView = gameObject()->GetComponent<realtime::PhotonView>();
  RegisterRpc();
}

void ChangeColor::Start() {
  // Looked up again so that a view added after Awake is found too.
  photonView = gameObject()->GetComponent<realtime::PhotonView>();
  if (!Common::Extensions::BehaviourExtensions::Check(*this, "photonView", photonView.IsAlive())) {
    return;
  }
  RegisterRpc();
  const engine::Vector3 colour = FromHsv(engine::Random::Value(), engine::Random::Value(), engine::Random::Value());
  // The colour is not applied here directly: this object is tinted by the call as well.
  photonView->RPC(CHANGE_COLOUR, realtime::RpcTarget::All, {colour});
}

void ChangeColor::RegisterRpc() {
  if (!photonView) {
    return;
  }
  // The handler can outlive this component, so it holds a reference it can test instead of a bare
  // pointer.
  const engine::Ref<ChangeColor> self(this);
  photonView->RegisterRpc(CHANGE_COLOUR, [self](const std::vector<realtime::StreamValue>& parameters) {
    // Gives null when there are no parameters or the first is not a vector; further parameters are
    // ignored.
    const auto* rgb = parameters.empty() ? nullptr : std::get_if<engine::Vector3>(&parameters.front());
    if (!self) {
      return;
    }
    if (rgb == nullptr || !IsColourChannel(rgb->x) || !IsColourChannel(rgb->y) || !IsColourChannel(rgb->z)) {
      engine::Debug::LogWarning("[ChangeColor] \"ChangeColour\" needs one colour (r, g, b) in [0, 1]", self.Get());
      return;
    }
    self->ChangeColour(*rgb);
  });
}

void ChangeColor::ChangeColour(engine::Vector3 rgb) {
  auto* renderer = gameObject()->GetComponent<Marivel::SpriteRenderer>();
  if (!Common::Extensions::BehaviourExtensions::Check(*this, "renderer", renderer != nullptr)) {
    return;
  }
  renderer->SetColor(engine::Color(rgb.x, rgb.y, rgb.z, 1.0f));
}

} // namespace Common::Synchronization
