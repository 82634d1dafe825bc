#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/widgets/ShowtimeData.h"

#include <vector>

namespace Marivel::GUI {

// The Showtime star progress: earned stars fly in from the event that earned them, stars no
// longer earned fade out, and the bar fills to the shown fraction. Stars already lit are left
// alone, so showing the same progress twice replays nothing.
class ShowtimeView : public Common::GUI::BaseTargetViewer<ShowtimeData> {
public:
  static constexpr engine::Color Active{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color Inactive{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr float PROGRESS_FILL_TIME = 0.8f;

  void SetProgressImage(engine::Image* value) { progressImage = value; }
  void AddStar(engine::Image* star) { stars.emplace_back(star); }
  void SetStarFadeTime(float value) { starFadeTime = value; }
  void SetProgressUIEffect(engine::ParticleSystem* value) { progressUIEffect = value; }
  void SetStarAudioSource(engine::AudioSource* value) { starAudioSource = value; }

  void Show(const ShowtimeData& data) override;
  // The view stays active and unchanged.
  void Hide() override {}

protected:
  void OnDestroy() override;

private:
  void LightStar(engine::Image& star, engine::Vector3 eventPosition);
  void DimStar(engine::Image& star);

  engine::Ref<engine::Image> progressImage;
  std::vector<engine::Ref<engine::Image>> stars;
  float starFadeTime = 0.3f;
  engine::Ref<engine::ParticleSystem> progressUIEffect;
  engine::Ref<engine::AudioSource> starAudioSource;
};

} // namespace Marivel::GUI
