#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

#include "engine/core/Debug.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::tween {

// Where tweens are made. Everything made here is already playing and advances from the next
// frame on. Types: float, double, int, Vector2, Vector3, Color.
class Tweens {
public:
  template <typename T>
  static TweenerPtr<T> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float seconds) {
    if (!getter || !setter) {
      engine::Debug::LogError("Tweens: a tween needs both a getter and a setter; it does nothing");
    }
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, seconds);
    TweenManager::Add(tween);
    return tween;
  }

  static SequencePtr CreateSequence();

  // Every root tween whose target is `target` (nested ones go with their sequence).
  static int Kill(const engine::Object* target, CompleteFirst complete = CompleteFirst::No) {
    return TweenManager::Kill(target, complete);
  }
  static int Complete(const engine::Object* target) { return TweenManager::Complete(target); }
  static bool IsTweening(const engine::Object* target) { return TweenManager::IsTweening(target); }
  static void KillAll() { TweenManager::KillAll(); }
  static int ActiveCount() { return TweenManager::ActiveCount(); }
};

} // namespace platform::tween
