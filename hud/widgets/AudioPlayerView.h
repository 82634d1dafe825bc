#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/music/IAudioPlayer.h"

#include <string>

namespace Marivel::GUI {

// The music player's view: the clip's name and tempo, the time played of the clip's length and a
// slider of the same. Subscribed to the player while shown.
class AudioPlayerView : public engine::Component {
public:
  void SetParts(engine::Slider* timing, engine::Text* clipName, engine::Text* timingLabel);

  void Show(IAudioPlayer* player);
  void Hide();
  void Refresh();
  // "{0}:{1:00}" of the localized time format with whole minutes and the whole seconds left.
  static std::string ToTimeFormat(float seconds);
  static void SetTimeFormatString(std::string value) { TimeFormatString() = std::move(value); }

protected:
  void OnDestroy() override;

private:
  static std::string& TimeFormatString();
  void OnTimingChanged();
  void Unsubscribe();

  engine::Ref<engine::Slider> timingSlider;
  engine::Ref<engine::Text> clipNameText;
  engine::Ref<engine::Text> timingText;
  std::string timingFormatString;
  IAudioPlayer* target = nullptr;
  engine::Connection timingChanged;
  engine::Connection clipChanged;
};

} // namespace Marivel::GUI
