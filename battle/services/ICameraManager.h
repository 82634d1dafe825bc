#pragma once

#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"

#include <typeindex>

namespace Marivel {

// The battle camera director as the battle rules use it; the dancers layer implements it and the
// game scene registers it under this type.
class ICameraManager : public Common::Container::IContainerItem {
public:
  enum class Sequence { FromStart, Next };

  ~ICameraManager() override = default;
  std::type_index ItemType() const override { return typeid(ICameraManager); }

  // Length in seconds of the start timeline.
  virtual float StartTimelineDuration() const = 0;
  // Stops the running timeline, resets the sequence and plays the start timeline (FromStart) or
  // the next timeline of the sequence (Next).
  virtual void RestartSequence(Sequence sequence) = 0;
  // Plays the finish timeline as the last one.
  virtual void FinishSequence() = 0;

  // Raised at the end of the start timeline.
  Common::Event<> IntroFinished;
  // Raised at the end of the last timeline.
  Common::Event<> SequenceFinished;
};

} // namespace Marivel
