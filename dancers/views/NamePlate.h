#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Marivel::Dancers {

// The text above a dancer's head ("Mira [12]"); the object it sits on is shown or hidden.
class NamePlate : public engine::Component {
public:
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

private:
  std::string text;
};

} // namespace Marivel::Dancers
