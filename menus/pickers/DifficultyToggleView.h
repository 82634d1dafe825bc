#pragma once

#include "foundation/tables/StageDifficulty.h"
#include "menus/pickers/ValueToggleView.h"

namespace Marivel::MainMenu {

// The toggle of one difficulty in the difficulty picker.
class DifficultyToggleView : public ValueToggleView<StageDifficulty> {
public:
  StageDifficulty DifficultyLevel() const { return Value(); }
};

} // namespace Marivel::MainMenu
