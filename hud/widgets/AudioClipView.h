#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel::GUI {

// One entry of a list of music clips: the clip's name and its length, and a choice of it.
class AudioClipView : public Common::GUI::BaseTargetViewer<std::shared_ptr<engine::AudioClip>> {
public:
  // The length is not read from the clip: the entry shows this text.
  static constexpr const char* DURATION_TEXT = "0:00";

  void SetParts(engine::Text* name, engine::Text* duration) {
    clipName = name;
    clipDuration = duration;
  }
  void Show(const std::shared_ptr<engine::AudioClip>& clip) override;
  // For the entry's button: raises Chosen with the clip shown.
  void OnChosen() { Chosen.Invoke(target); }

  engine::Signal<std::shared_ptr<engine::AudioClip>> Chosen;

private:
  engine::Ref<engine::Text> clipName;
  engine::Ref<engine::Text> clipDuration;
};

} // namespace Marivel::GUI
