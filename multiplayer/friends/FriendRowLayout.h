#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel {

// The pieces the friends dialog's rows (friends and invites) are drawn from.
class FriendRowLayout {
public:
  FriendRowLayout() = delete;

  static constexpr float RowWidth = 1040.0f;
  static constexpr float RowHeight = 120.0f;

  // The row's rectangle and background, with a round picture at its left end.
  static void Row(engine::GameObject& root, const std::string& picture);
  static engine::Button* IconButton(engine::GameObject& row, const std::string& name, float x,
                                    const std::string& sprite);
  // A left-aligned line of the row: the upper one (name) or the lower one (details).
  enum class RowLine { Upper, Lower };
  static engine::Text* Line(engine::GameObject& row, const std::string& name, RowLine line);
};

} // namespace Marivel
