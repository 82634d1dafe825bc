/*
 * Fills the entry's two labels for a clip; a null clip gives an empty name, and an unset label is
 * skipped.
 */
#include "hud/widgets/AudioClipView.h"

namespace Marivel::GUI {

void AudioClipView::Show(const std::shared_ptr<engine::AudioClip>& clip) {
  BaseTargetViewer::Show(clip);
  if (engine::Text* name = clipName.Get()) {
    name->SetText(clip != nullptr ? clip->Name() : std::string());
  }
  if (engine::Text* duration = clipDuration.Get()) {
    duration->SetText(DURATION_TEXT);
  }
}

} // namespace Marivel::GUI
