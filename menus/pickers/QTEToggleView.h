#pragma once

#include "foundation/tables/QTEType.h"
#include "menus/pickers/ValueToggleView.h"

namespace Marivel::MainMenu {

// The toggle of one marker family in the family picker.
class QTEToggleView : public ValueToggleView<QTEType> {
public:
  QTEType GetQTEType() const { return Value(); }
};

} // namespace Marivel::MainMenu
