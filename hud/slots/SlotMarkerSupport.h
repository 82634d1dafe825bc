#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "foundation/tables/EventMarkersTable.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/SoundLabel.h"
#include "hud/markers/IGraphicComponent.h"
#include "hud/markers/TapData.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <string>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The small pieces the Waterfall and Reflect markers share.
class SlotMarkerSupport {
public:
  SlotMarkerSupport() = delete;

  using MarkerRecordPtr = IGraphicComponent::MarkerRecordPtr;

  // The design row of a combo level: the last row, in table order, whose level is not above it;
  // none (logged) when the table is missing or no row is low enough.
  static MarkerRecordPtr RowFor(const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>& table,
                                int comboLevel, QTEType family);
  // The icon of a marker kind in a row; empty when the row has none.
  static std::string IconOf(const Data::TableDatabase::Records::EventMarkerRecord& row, QTEType family,
                            EventTypes type);
  static TapData ToTapData(const engine::PointerEventData& eventData);
  static void PlaySound(SoundLabel label);
  static void DisposeHandle(platform::rx::DisposablePtr& handle);
  // Completes a graphic's running tweens and gives it `color`.
  static void Reset(engine::Graphic* graphic, engine::Color color);
  // The signed angle of a direction from the right vector, counter-clockwise, in degrees.
  static float AngleOf(engine::Vector3 direction);
  // The same angle measured from straight down.
  static float AngleFromDown(engine::Vector3 direction);
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
