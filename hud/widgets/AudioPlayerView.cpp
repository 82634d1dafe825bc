#include "hud/widgets/AudioPlayerView.h"

#include "engine/core/GameObject.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationManager.h"

#include <cmath>

namespace Marivel::GUI {

using Localization::LocalizationManager;

namespace {
std::string FormatOr(const std::string& format, const std::vector<Localization::FormatArgument>& arguments) {
  return Localization::CompositeFormat::TryFormat(format, arguments).value_or(format);
}
} // namespace

std::string& AudioPlayerView::TimeFormatString() {
  static std::string format = "{0}:{1:00}";
  return format;
}

void AudioPlayerView::SetParts(engine::Slider* timing, engine::Text* clipName, engine::Text* timingLabel) {
  timingSlider = timing;
  clipNameText = clipName;
  timingText = timingLabel;
}

std::string AudioPlayerView::ToTimeFormat(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60.0f));
  return FormatOr(TimeFormatString(), {minutes, rest});
}

void AudioPlayerView::Show(IAudioPlayer* player) {
  Unsubscribe();
  target = player;
  gameObject()->SetActive(true);
  timingFormatString = LocalizationManager::GetLocalizedString("AUDIO_PLAYER_VIEW_TIMING");
  SetTimeFormatString(LocalizationManager::GetLocalizedString("AUDIO_PLAYER_VIEW_TIME_FORMAT"));
  Refresh();
  if (target == nullptr) {
    return;
  }
  engine::Ref<AudioPlayerView> self(this);
  timingChanged = target->ConnectTimingChanged([self] {
    if (AudioPlayerView* view = self.Get()) {
      view->OnTimingChanged();
    }
  });
  clipChanged = target->ConnectClipChanged([self] {
    if (AudioPlayerView* view = self.Get(); view != nullptr && view->target != nullptr) {
      view->Refresh();
    }
  });
}

void AudioPlayerView::Refresh() {
  if (target == nullptr || target->CurrentClip() == nullptr) {
    return;
  }
  if (engine::Text* text = clipNameText.Get()) {
    text->SetText(
        LocalizationManager::GetFormatLocalizedString("AUDIO_PLAYER_VIEW_BPM", {target->DisplayName(), target->Bpm()}));
  }
}

void AudioPlayerView::OnTimingChanged() {
  if (target == nullptr) {
    return;
  }
  const float duration = target->ClipDuration();
  if (engine::Text* text = timingText.Get()) {
    text->SetText(FormatOr(timingFormatString, {ToTimeFormat(target->CurrentTime()), ToTimeFormat(duration)}));
  }
  if (engine::Slider* slider = timingSlider.Get()) {
    // A clip of no length has played nothing of itself.
    slider->SetValueWithoutNotify(duration > 0.0f ? target->CurrentTime() / duration : 0.0f);
  }
}

void AudioPlayerView::Hide() {
  Unsubscribe();
  gameObject()->SetActive(false);
}

void AudioPlayerView::Unsubscribe() {
  timingChanged.Disconnect();
  clipChanged.Disconnect();
  target = nullptr;
}

void AudioPlayerView::OnDestroy() { Unsubscribe(); }

} // namespace Marivel::GUI
