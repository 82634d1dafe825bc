#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A label standing in the world (a name above a dancer's head): plain text, centred on its
// object's position, drawn by the front end in front of the body it belongs to.
class TextMesh : public Component {
public:
  TextMesh();
  ~TextMesh() override;

  // Every label alive, in the order they were made.
  static const std::vector<TextMesh*>& All();

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  // Height of a line in world units.
  float CharacterSize() const { return characterSize; }
  void SetCharacterSize(float value) { characterSize = value; }

private:
  std::string text;
  Color color = Color::White();
  float characterSize = 0.16f;
};

} // namespace engine
