/*
 * Tweens a float that lives apart from the label and copies its whole part into the text on
 * updates and on completion.
 */
#include "foundation/helpers/TweenHelperExtensions.h"

#include "engine/core/Object.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>

namespace Marivel {

platform::tween::TweenerPtr<float> TweenHelperExtensions::PlayTextAnimation(engine::Text* text, int goal,
                                                                            float seconds) {
  // The value is on the heap because the getter, the setter and `show` go on using it after this
  // function returns.
  auto value = std::make_shared<float>(0.0f);
  engine::Ref<engine::Text> label(text);
  auto show = [value, label] {
    if (label) {
      // The cast cuts the fraction instead of rounding, so 6.9 shows as 6.
      label->SetText(std::to_string(static_cast<long long>(*value)));
    }
  };
  auto tween = platform::tween::Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                                  static_cast<float>(goal), seconds);
  tween->SetTarget(text);
  tween->OnUpdate(show);
  tween->OnComplete(show);
  return tween;
}

} // namespace Marivel
