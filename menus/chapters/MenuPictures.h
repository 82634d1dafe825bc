#pragma once

#include "engine/ui/Image.h"

#include <string>

namespace Marivel::MainMenu {

// Pictures named by data (chapter icons, achievement icons): every sprite key of the game is drawn
// from its picture file, so the key goes straight onto the image; an empty key leaves it as it is.
class MenuPictures {
public:
  MenuPictures() = delete;

  static void Show(const std::string& key, engine::Image* image) {
    if (image != nullptr && !key.empty()) {
      image->SetSprite(key);
    }
  }
};

} // namespace Marivel::MainMenu
