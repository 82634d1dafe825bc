#pragma once

#include "engine/core/Component.h"

namespace Common::Effects {

// Something a designer can play and stop beside other effects on a template: particles, a
// sound, a tween, an object switched on and off.
class Effect : public engine::Component {
public:
  // Seconds the effect lasts once played.
  virtual float Duration() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

} // namespace Common::Effects
