/*
 * Slides a panel and fades its group with tweens that run side by side for the same duration. Each
 * tween is targeted at the object it changes, and later calls find it by that target: In, Out and
 * Reset kill a running tween first so that two never pull at the same value, while CompleteRunning
 * finishes it. Panel and group may each be null.
 */
#include "menus/chapters/PanelSlide.h"

#include "platform/tween/Tweens.h"

namespace Marivel::MainMenu {

namespace tw = platform::tween;

namespace {

void SlideX(engine::RectTransform* panel, float from, float to, std::function<void()> onDone) {
  // The tween's lambdas hold a Ref and test it at each step, since the panel may be destroyed
  // during the slide.
  engine::Ref<engine::RectTransform> rect(panel);
  panel->SetAnchoredPosition({from, panel->AnchoredPosition().y});
  auto tween = tw::Tweens::To<float>([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
                                     [rect](float x) {
                                       if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                                     },
                                     to, PanelSlide::DURATION);
  tween->SetTarget(panel);
  if (onDone) {
    tween->OnComplete(std::move(onDone));
  }
}

void Fade(engine::CanvasGroup* group, float from, float to, std::function<void()> onDone) {
  engine::Ref<engine::CanvasGroup> ref(group);
  group->SetAlpha(from);
  auto tween = tw::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                     [ref](float a) {
                                       if (ref) ref->SetAlpha(a);
                                     },
                                     to, PanelSlide::DURATION);
  tween->SetTarget(group);
  if (onDone) {
    tween->OnComplete(std::move(onDone));
  }
}

} // namespace

void PanelSlide::In(engine::RectTransform* panel, engine::CanvasGroup* group, float fromX,
                    std::function<void()> onDone) {
  if (panel != nullptr) {
    tw::Tweens::Kill(panel);
    SlideX(panel, fromX, 0.0f, std::move(onDone));
    // The slide has taken the callback. A moved-from function is not sure to be empty, so it is
    // cleared to keep the code below from running it a second time.
    onDone = nullptr;
  }
  if (group != nullptr) {
    tw::Tweens::Kill(group);
    Fade(group, 0.0f, 1.0f, std::move(onDone));
  } else if (onDone) {
    onDone();
  }
}

void PanelSlide::Out(engine::RectTransform* panel, engine::CanvasGroup* group, float toX,
                     std::function<void()> onDone) {
  if (panel != nullptr) {
    tw::Tweens::Kill(panel);
    // Starting from the current x avoids a jump when a slide in is cut short. The slide gets no
    // callback because the fade carries it; without a group it runs at once, while the panel is
    // still moving.
    SlideX(panel, panel->AnchoredPosition().x, toX, nullptr);
  }
  if (group != nullptr) {
    tw::Tweens::Kill(group);
    Fade(group, group->Alpha(), 0.0f, std::move(onDone));
  } else if (onDone) {
    onDone();
  }
}

void PanelSlide::Reset(engine::RectTransform* panel, engine::CanvasGroup* group) {
  if (panel != nullptr) {
    tw::Tweens::Kill(panel);
    panel->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (group != nullptr) {
    tw::Tweens::Kill(group);
    group->SetAlpha(1.0f);
  }
}

void PanelSlide::CompleteRunning(engine::RectTransform* panel, engine::CanvasGroup* group) {
  if (panel != nullptr) {
    tw::Tweens::Complete(panel);
  }
  if (group != nullptr) {
    tw::Tweens::Complete(group);
  }
}

} // namespace Marivel::MainMenu
