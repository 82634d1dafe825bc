#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/music/IAudioPlayer.h"
#include "foundation/ui/ITargetViewer.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>

namespace Marivel::GUI {

// The music player's view: the clip's name and tempo, the time played of the clip's length and a
// slider of the same. Subscribed to the player while shown. The battle shows it through the
// displayer under the player's interface (a shared IAudioPlayer); a player gone before the view is
// simply no longer followed.
class AudioPlayerView : public engine::Component, public Common::GUI::ITargetViewer {
public:
  // A small panel at the bottom right of `parent` (a canvas layer of the HUD whose viewers
  // controller hides it until the battle shows it).
  static AudioPlayerView* Build(engine::GameObject& parent);

  void SetParts(engine::Slider* timing, engine::Text* clipName, engine::Text* timingLabel);

  void Show(const std::shared_ptr<IAudioPlayer>& player);
  void Hide() override;
  std::type_index TargetType() const override { return std::type_index(typeid(IAudioPlayer)); }
  bool HideOnAwake() const override { return true; }
  void ShowObject(const std::any& boxed) override;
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
  IAudioPlayer* Target() const { return target.lock().get(); }
  std::weak_ptr<IAudioPlayer> target;
  engine::Connection timingChanged;
  engine::Connection clipChanged;
};

} // namespace Marivel::GUI
