/*
 * Brings a row of stars and a progress bar in line with the latest progress, animating just the
 * stars whose state has to change. A star's colour doubles as its state: Show compares it with
 * Active and Inactive, and LightStar and DimStar have to leave exactly those colours behind.
 */
#include "hud/widgets/ShowtimeView.h"

#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI {
namespace {
namespace tw = platform::tween;
} // namespace

void ShowtimeView::Show(const ShowtimeData& data) {
  BaseTargetViewer::Show(data);
  // Walked from the last star to the first: the i-th star walked is lit while i < progress.
  int walked = 0;
  // With three stars and a progress of 2, the last two in the list are lit and the first is
  // dimmed.
  for (auto star = stars.rbegin(); star != stars.rend(); ++star, ++walked) {
    engine::Image* image = star->Get();
    if (image == nullptr) {
      continue;
    }
    if (walked < data.Progress) {
      if (image->GetColor() != Active) {
        LightStar(*image, data.EventPosition);
      }
    } else if (image->GetColor() != Inactive) {
      DimStar(*image);
    }
  }
  if (engine::Image* bar = progressImage.Get()) {
    tw::Tweens::Kill(bar);
    WidgetTweens::Fill(bar, data.ProgressFraction, PROGRESS_FILL_TIME);
  }
}

void ShowtimeView::LightStar(engine::Image& star, engine::Vector3 eventPosition) {
  engine::Transform* place = star.transform();
  // A fade still running would otherwise finish later and set the newly lit star to Inactive.
  tw::Tweens::Kill(&star);
  // Completing an earlier flight first puts the star at its resting place; read in mid-flight,
  // Position would give a wrong home.
  tw::Tweens::Kill(place, tw::CompleteFirst::Yes);
  const engine::Vector3 home = place->Position();
  if (eventPosition != engine::Vector3::Zero()) {
    place->SetPosition(eventPosition);
  }
  star.SetColor(Active);
  engine::Ref<engine::ParticleSystem> effect = progressUIEffect;
  tw::TransformTweens::Move(place, home, starFadeTime)->OnComplete([effect] {
    if (engine::ParticleSystem* particles = effect.Get()) {
      particles->Play();
    }
  });
  if (engine::AudioSource* audio = starAudioSource.Get()) {
    audio->Play();
  }
}

void ShowtimeView::DimStar(engine::Image& star) {
  tw::Tweens::Kill(&star);
  engine::Ref<engine::Image> ref(&star);
  // The exact colour is set at the end, so the comparison in Show finds the star dimmed and
  // doesn't fade it again.
  WidgetTweens::Fade(&star, 0.0f, starFadeTime)->OnComplete([ref] {
    if (engine::Image* image = ref.Get()) {
      image->SetColor(Inactive);
    }
  });
}

// Fades target the image and flights its transform, so both are killed for each star.
void ShowtimeView::OnDestroy() {
  for (const auto& star : stars) {
    if (engine::Image* image = star.Get()) {
      tw::Tweens::Kill(image);
      tw::Tweens::Kill(image->transform());
    }
  }
  if (engine::Image* bar = progressImage.Get()) {
    tw::Tweens::Kill(bar);
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
