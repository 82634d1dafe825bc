#pragma once

#include <string>

namespace Marivel::MainMenu {

// The level screens' requests to the sound service.
class MenuSounds {
public:
  MenuSounds() = delete;

  static constexpr const char* MENU_MUSIC = "Driven_To_Success_for_Main_Menu";

  static void PlayEffect(const std::string& name);
  // Not restarted when it already plays.
  static void PlayMusic(const std::string& name);
  static void StopMusic();
};

} // namespace Marivel::MainMenu
