#pragma once

namespace Marivel {

// Opens the game's page in the platform store (the update dialog's confirm button).
class StorePageManager {
public:
  StorePageManager() = delete;

  // The game's store identifier on this platform, and the numeric id on the other mobile
  // platform (not used here).
  static constexpr const char* STORE_IDENTIFIER = "com.marivel.dancebattle";
  static constexpr const char* OTHER_PLATFORM_STORE_ID = "1493617520";

  static void OpenPageInStore();
};

} // namespace Marivel
