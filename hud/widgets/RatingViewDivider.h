#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <string>

namespace Marivel::GUI {

// One letter threshold on a score bar: a mark with the letter's picture over it.
class RatingViewDivider : public engine::Component {
public:
  void SetLetterImage(engine::Image* image) { letter = image; }
  // Shows the letter's sprite; nothing without a letter image.
  void Init(const std::string& sprite) {
    if (engine::Image* image = letter.Get()) {
      image->SetSprite(sprite);
    }
  }
  // Null when not set or destroyed.
  engine::Image* Letter() const { return letter.Get(); }

private:
  engine::Ref<engine::Image> letter;
};

} // namespace Marivel::GUI
