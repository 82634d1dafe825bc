#pragma once

#include "battle/abilities/TimedAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds Good and Great hits count as Perfect.
class PerfectAbility final : public TimedAbility {
public:
  const char* KindName() const override { return "PerfectAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<PerfectAbility>(*this); }
};

} // namespace Marivel
