/*
 * Makes sequences and registers them with the manager, which then steps them.
 */
#include "platform/tween/Tweens.h"

namespace platform::tween {

SequencePtr Tweens::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Add(sequence);
  return sequence;
}

} // namespace platform::tween
