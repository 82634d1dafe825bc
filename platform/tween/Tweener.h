#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace platform::tween {

// Tweens one value through a getter and a setter, from the value it has when the tween starts
// (after its delay) to the end value. Relative: the end value is added to the start value.
// From: plays from the given value to the current one, and shows the given value at once.
template <typename T>
class Tweener final : public Tween {
public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Called once at start with (start, end), so a tween can adjust its ends (shortest rotation).
  using EndsAdjuster = std::function<void(T& start, T& end)>;
  // Replaces interpolation: the value at eased progress p from the start value.
  using Evaluator = std::function<T(const T& start, float progress)>;

  Tweener(Getter get, Setter set, T endValue, float seconds)
      : getter(std::move(get)), setter(std::move(set)), startValue(endValue), endValue(endValue) {
    duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
  }

  Tweener& SetRelative() {
    relative = true;
    return *this;
  }
  // Plays from the end value given at creation to the value the getter reads now.
  Tweener& From() { return From(endValue); }
  Tweener& From(T fromValue) {
    if (isFrom || !getter || !setter) {
      return *this;
    }
    isFrom = true;
    T current = getter();
    endValue = current;
    startValue = relative ? TweenValue::Add(current, fromValue) : fromValue;
    setter(startValue);
    return *this;
  }
  Tweener& SetEndsAdjuster(EndsAdjuster adjust) {
    adjuster = std::move(adjust);
    return *this;
  }
  Tweener& SetEvaluator(Evaluator evaluate) {
    evaluator = std::move(evaluate);
    return *this;
  }

  const T& StartValue() const { return startValue; }
  const T& EndValue() const { return endValue; }

protected:
  void Startup() override {
    if (isFrom || !getter) {
      return;
    }
    startValue = getter();
    if (relative) {
      endValue = TweenValue::Add(startValue, endValue);
    }
    if (adjuster) {
      adjuster(startValue, endValue);
    }
  }

  void Apply(int, float loopTime) override {
    float progress = duration > 0.0f ? EaseEvaluate(ease, loopTime / duration) : 1.0f;
    Show(progress);
  }

  void Rewind() override { Show(0.0f); }

private:
  void Show(float progress) {
    if (!setter) {
      return;
    }
    if (evaluator) {
      setter(evaluator(startValue, progress));
    } else {
      setter(TweenValue::Interpolate(startValue, endValue, progress));
    }
  }

  Getter getter;
  Setter setter;
  EndsAdjuster adjuster;
  Evaluator evaluator;
  T startValue;
  T endValue;
  bool relative = false;
  bool isFrom = false;
};

template <typename T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

} // namespace platform::tween
