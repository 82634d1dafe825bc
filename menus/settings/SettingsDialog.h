#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialog.h"
#include "menus/settings/SliderToggle.h"

#include <array>
#include <string_view>

namespace Marivel {

namespace Application {
struct ApplicationSettings;
}

// Music, sound effects, the global chat and the two voice-chat switches, the player id, the game
// version and the privacy policy. The switches change the settings in place; they are written
// with the others at the next pause, resume or quit.
class SettingsDialog : public BaseDialog {
public:
  struct Widgets {
    engine::Button* closeButton = nullptr;
    engine::Button* overlayButton = nullptr;
    engine::Button* privacyPolicyButton = nullptr;
    GUI::SliderToggle* musicSliderToggle = nullptr;
    GUI::SliderToggle* soundSliderToggle = nullptr;
    GUI::SliderToggle* globalChatToggle = nullptr;
    GUI::SliderToggle* transmitSoundInVoiceChatToggle = nullptr;
    GUI::SliderToggle* receiveSoundInVoiceChatToggle = nullptr;
    engine::Text* playFabIdText = nullptr;
    engine::Text* gameVersionText = nullptr;
  };
  void SetWidgets(const Widgets& value) { widgets = value; }
  const Widgets& Parts() const { return widgets; }

  void OnPrivacyPolicyClicked();
  // Only an http or https address is handed to the browser.
  static bool IsWebAddress(std::string_view url);

protected:
  void OnInitialize() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  void ApplyAll();

  Widgets widgets;
  Application::ApplicationSettings* applicationSettings = nullptr;
  std::array<engine::Connection, 5> switchConnections;
  bool initialized = false;
};

} // namespace Marivel
