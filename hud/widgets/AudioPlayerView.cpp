/*
 * Builds the music panel in code and keeps its labels and slider in step with one player. Show
 * takes a weak hold on the player, loads the localized formats and connects two events: timing
 * events rewrite the time and move the slider, clip events rewrite the name. Show, Hide and
 * destruction all go through Unsubscribe, so at most one player is followed at a time. The format
 * for a single time is a static string that all views share.
 */
#include "hud/widgets/AudioPlayerView.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationManager.h"

#include <cmath>

namespace Marivel::GUI {

using Localization::LocalizationManager;

namespace {
// A format that cannot be applied is returned as it stands, so the label shows the raw pattern
// instead of nothing.
std::string FormatOr(const std::string& format, const std::vector<Localization::FormatArgument>& arguments) {
  return Localization::CompositeFormat::TryFormat(format, arguments).value_or(format);
}
} // namespace

// Created on first use and shared by the whole class; Show overwrites it with the localized
// format, which ToTimeFormat then reads.
std::string& AudioPlayerView::TimeFormatString() {
  static std::string format = "{0}:{1:00}";
  return format;
}

AudioPlayerView* AudioPlayerView::Build(engine::GameObject& parent) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, "AudioPlayerView", {0.0f, 0.0f}, {460.0f, 96.0f});
  // Bottom left, clear of the slot rows, which reach far to the right.
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchoredPosition({270.0f, 64.0f});
  auto* back = rect->gameObject()->AddComponent<engine::Image>();
  back->SetSprite("HUD/ProgressBack");
  back->SetColor({0.06f, 0.02f, 0.12f, 0.7f});
  back->SetRaycastTarget(false);
  engine::Text* clip = PopupLayout::Label(*rect->gameObject(), "ClipName", {0.0f, 22.0f}, {430.0f, 40.0f}, 28.0f);
  engine::Text* timing = PopupLayout::Label(*rect->gameObject(), "Timing", {0.0f, -10.0f}, {430.0f, 32.0f}, 24.0f);
  engine::RectTransform* bar = PopupLayout::Rect(*rect->gameObject(), "Timeline", {0.0f, -36.0f}, {420.0f, 8.0f});
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  // The bar only displays progress: OnTimingChanged moves it, not the user.
  slider->SetInteractable(false);
  auto* track = PopupLayout::Stretched(*bar->gameObject(), "Track")->gameObject()->AddComponent<engine::Image>();
  track->SetSprite("HUD/ProgressBack");
  track->SetColor({0.2f, 0.13f, 0.32f, 1.0f});
  track->SetRaycastTarget(false);
  engine::RectTransform* fill = PopupLayout::Stretched(*bar->gameObject(), "Fill");
  auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
  fillImage->SetSprite("HUD/ProgressFill");
  fillImage->SetRaycastTarget(false);
  slider->SetFillRect(fill);
  auto* view = rect->gameObject()->AddComponent<AudioPlayerView>();
  view->SetParts(slider, clip, timing);
  // The battle's viewers controller hides it when it collects it (it hides on awake).
  return view;
}

void AudioPlayerView::SetParts(engine::Slider* timing, engine::Text* clipName, engine::Text* timingLabel) {
  timingSlider = timing;
  clipNameText = clipName;
  timingText = timingLabel;
}

// Both parts round down: 125.7 seconds give 2 minutes with 5.7 left, so 5, and the default format
// writes "2:05". Minutes do not roll over into hours, so 3600 seconds give "60:00".
std::string AudioPlayerView::ToTimeFormat(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60.0f));
  return FormatOr(TimeFormatString(), {minutes, rest});
}

void AudioPlayerView::ShowObject(const std::any& boxed) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. The match is exact:
  // the box must hold a shared pointer to IAudioPlayer itself, not to a class derived from it.
  if (const auto* player = std::any_cast<std::shared_ptr<IAudioPlayer>>(&boxed)) {
    Show(*player);
    return;
  }
  engine::Debug::LogError("AudioPlayerView: shown without a music player", this);
}

// A null player still activates the panel and loads the formats, but connects nothing.
void AudioPlayerView::Show(const std::shared_ptr<IAudioPlayer>& player) {
  // The old connections must go first, or the previous player's events would keep driving this
  // view beside the new one's.
  Unsubscribe();
  target = player;
  gameObject()->SetActive(true);
  // Stored so that timing events need no lookup; a change of language reaches the time label at
  // the next Show.
  timingFormatString = LocalizationManager::GetLocalizedString("AUDIO_PLAYER_VIEW_TIMING");
  SetTimeFormatString(LocalizationManager::GetLocalizedString("AUDIO_PLAYER_VIEW_TIME_FORMAT"));
  Refresh();
  if (player == nullptr) {
    return;
  }
  // The callbacks hold this reference instead of a bare this, so one that runs after the view is
  // destroyed does nothing.
  engine::Ref<AudioPlayerView> self(this);
  timingChanged = player->ConnectTimingChanged([self] {
    if (AudioPlayerView* view = self.Get()) {
      view->OnTimingChanged();
    }
  });
  clipChanged = player->ConnectClipChanged([self] {
    if (AudioPlayerView* view = self.Get(); view != nullptr && view->Target() != nullptr) {
      view->Refresh();
    }
  });
}

// Without a player or a current clip the name label keeps its last text.
void AudioPlayerView::Refresh() {
  IAudioPlayer* player = Target();
  if (player == nullptr || player->CurrentClip() == nullptr) {
    return;
  }
  if (engine::Text* text = clipNameText.Get()) {
    text->SetText(
        LocalizationManager::GetFormatLocalizedString("AUDIO_PLAYER_VIEW_BPM", {player->DisplayName(), player->Bpm()}));
  }
}

void AudioPlayerView::OnTimingChanged() {
  IAudioPlayer* player = Target();
  if (player == nullptr) {
    return;
  }
  const float duration = player->ClipDuration();
  if (engine::Text* text = timingText.Get()) {
    // Each time is formatted on its own and then placed in the outer pattern: with the default
    // time format, 65 of 190 seconds supplies "1:05" and "3:10".
    text->SetText(FormatOr(timingFormatString, {ToTimeFormat(player->CurrentTime()), ToTimeFormat(duration)}));
  }
  if (engine::Slider* slider = timingSlider.Get()) {
    // A clip of no length has played nothing of itself.
    slider->SetValueWithoutNotify(duration > 0.0f ? player->CurrentTime() / duration : 0.0f);
  }
}

void AudioPlayerView::Hide() {
  Unsubscribe();
  gameObject()->SetActive(false);
}

void AudioPlayerView::Unsubscribe() {
  timingChanged.Disconnect();
  clipChanged.Disconnect();
  target.reset();
}

void AudioPlayerView::OnDestroy() { Unsubscribe(); }

} // namespace Marivel::GUI
