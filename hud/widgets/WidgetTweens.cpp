/*
 * Builds the float tweens for HUD components out of small getter and setter pairs. Fades, fills
 * and anchor moves go through Make, which adds the reference check, the null case and the kill
 * target; CountUp does this itself because its value lives outside the component. The tweens are
 * returned running free of the caller, who may chain OnComplete or ignore them.
 */
#include "hud/widgets/WidgetTweens.h"

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;

// The getter and setter go through a reference, so a tween never touches a destroyed component
// (the target check stops it first; the reference is the second guard).
template <typename C>
tw::TweenerPtr<float> Make(C* component, std::function<float(C&)> get, std::function<void(C&, float)> set, float to,
                           float seconds) {
  // A null component still gets a real tween that holds at the goal for the given time, so callers
  // can chain OnComplete without a check.
  if (component == nullptr) {
    return tw::Tweens::To<float>([to] { return to; }, [](float) {}, to, seconds);
  }
  engine::Ref<C> ref(component);
  // If the component is gone, the getter answers with the goal, which leaves no distance to cover.
  auto tween = tw::Tweens::To<float>([ref, get = std::move(get), to] { return ref ? get(*ref.Get()) : to; },
                                     [ref, set = std::move(set)](float value) {
                                       if (C* target = ref.Get()) {
                                         set(*target, value);
                                       }
                                     },
                                     to, seconds);
  // ShowtimeView depends on this target: it kills fades and fills by passing the image.
  tween->SetTarget(component);
  return tween;
}

} // namespace

tw::TweenerPtr<float> WidgetTweens::Fade(engine::CanvasGroup* group, float to, float seconds) {
  return Make<engine::CanvasGroup>(
      group, [](engine::CanvasGroup& g) { return g.Alpha(); }, [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); },
      to, seconds);
}

// The colour is read anew at each step and only its alpha replaced, so a tint set during the fade
// survives.
tw::TweenerPtr<float> WidgetTweens::Fade(engine::Image* image, float to, float seconds) {
  return Make<engine::Image>(
      image, [](engine::Image& i) { return i.GetColor().a; },
      [](engine::Image& i, float a) {
        engine::Color color = i.GetColor();
        color.a = a;
        i.SetColor(color);
      },
      to, seconds);
}

tw::TweenerPtr<float> WidgetTweens::Fill(engine::Image* image, float to, float seconds) {
  return Make<engine::Image>(
      image, [](engine::Image& i) { return i.FillAmount(); }, [](engine::Image& i, float f) { i.SetFillAmount(f); }, to,
      seconds);
}

// Takes x from the rect at each step, so it can run beside AnchorPosX on the same rect without
// either undoing the other.
tw::TweenerPtr<float> WidgetTweens::AnchorPosY(engine::RectTransform* rect, float to, float seconds) {
  return Make<engine::RectTransform>(
      rect, [](engine::RectTransform& r) { return r.AnchoredPosition().y; },
      [](engine::RectTransform& r, float y) {
        r.SetAnchoredPosition({r.AnchoredPosition().x, y});
      },
      to, seconds);
}

tw::TweenerPtr<float> WidgetTweens::AnchorPosX(engine::RectTransform* rect, float to, float seconds) {
  return Make<engine::RectTransform>(
      rect, [](engine::RectTransform& r) { return r.AnchoredPosition().x; },
      [](engine::RectTransform& r, float x) {
        r.SetAnchoredPosition({x, r.AnchoredPosition().y});
      },
      to, seconds);
}

// A label's text can't be read back as a number, so the running value sits in a shared float used
// by both getter and setter. The cast cuts off the fraction: a goal of 12.8 ends as "12" plus the
// appendix. Both from and goal must fit an int.
tw::TweenerPtr<float> WidgetTweens::CountUp(engine::Text* text, float goal, float seconds, float from,
                                            const std::string& appendix) {
  auto value = std::make_shared<float>(from);
  engine::Ref<engine::Text> ref(text);
  auto tween = tw::Tweens::To<float>([value] { return *value; },
                                     [value, ref, appendix](float v) {
                                       *value = v;
                                       if (engine::Text* label = ref.Get()) {
                                         label->SetText(std::to_string(static_cast<int>(v)) + appendix);
                                       }
                                     },
                                     goal, seconds);
  tween->SetTarget(text);
  return tween;
}

} // namespace Marivel::GUI
