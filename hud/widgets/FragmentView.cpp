/*
 * Switches a mark's two icons between visible and invisible, by a fade or at once. Activate and
 * Deactivate handle the active icon and pass on to Highlight and Dehighlight for the other. An
 * icon's enabled flag and colour are its only state, and the methods choose between fading and
 * switching by reading them.
 */
#include "hud/widgets/FragmentView.h"

#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI {
namespace {
namespace tw = platform::tween;
} // namespace

void FragmentView::Activate() {
  if (engine::Image* icon = activeIcon.Get(); icon != nullptr && !icon->IsEnabled() && icon->GetColor() == Inactive) {
    icon->SetEnabled(true);
    FadeTo(*icon, Active, false);
  }
  Highlight();
}

void FragmentView::Highlight() {
  engine::Image* icon = highlightedIcon.Get();
  if (icon == nullptr) {
    return;
  }
  // Enabled before the fade, because a finished fade-out leaves the icon switched off and the
  // fade-in would not be seen.
  icon->SetEnabled(true);
  if (icon->GetColor() != Active) {
    FadeTo(*icon, Active, false);
  }
}

void FragmentView::Dehighlight() {
  engine::Image* icon = highlightedIcon.Get();
  if (icon == nullptr) {
    return;
  }
  if (icon->IsEnabled() && icon->GetColor() != Inactive) {
    FadeTo(*icon, Inactive, true);
  } else {
    SetAtOnce(*icon, Inactive, false);
  }
}

void FragmentView::Deactivate() {
  if (engine::Image* icon = activeIcon.Get()) {
    // Only a fully visible icon fades out; one that is hidden or partway through a fade is cleared
    // at once.
    if (icon->IsEnabled() && icon->GetColor() == Active) {
      FadeTo(*icon, Inactive, true);
    } else {
      SetAtOnce(*icon, Inactive, false);
    }
  }
  Dehighlight();
}

void FragmentView::FadeTo(engine::Image& icon, engine::Color color, bool disable) {
  // Stops the earlier fade first, so that two fades do not pull the alpha in different directions.
  tw::Tweens::Kill(&icon);
  engine::Ref<engine::Image> ref(&icon);
  WidgetTweens::Fade(&icon, color.a, fadeTime)->OnComplete([ref, color, disable] {
    if (engine::Image* image = ref.Get()) {
      image->SetColor(color);
      if (disable) {
        image->SetEnabled(false);
      }
    }
  });
}

void FragmentView::SetAtOnce(engine::Image& icon, engine::Color color, bool enabled) {
  tw::Tweens::Kill(&icon);
  icon.SetColor(color);
  icon.SetEnabled(enabled);
}

void FragmentView::OnDestroy() {
  if (engine::Image* icon = activeIcon.Get()) {
    tw::Tweens::Kill(icon);
  }
  if (engine::Image* icon = highlightedIcon.Get()) {
    tw::Tweens::Kill(icon);
  }
}

} // namespace Marivel::GUI
