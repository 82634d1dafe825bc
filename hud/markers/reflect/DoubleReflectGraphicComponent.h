#pragma once

#include "hud/markers/SlotDoubleMarker.h"
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// The Reflect double: the second icon is the distance between the event's two starting slots
// away, and both icons follow the combo level.
class DoubleReflectGraphicComponent final : public SlotDoubleMarker<BaseReflectGraphicComponent> {
public:
  MarkerRecordPtr UpdateSprites(int comboLevel) override;

protected:
  engine::Vector3 SecondOffset() const override;
  void CreateAppearance() override;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect
