/*
 * Stateless helpers for slot markers: lookups in the marker design table, conversion of pointer
 * events to taps, sound broadcasting, handle and tween clean-up, and angles. A caller gets a row
 * from RowFor and hands it to IconOf for the icon of one marker kind. RowFor can answer null while
 * IconOf takes a reference, so the row has to be tested in between.
 */
#include "hud/slots/SlotMarkerSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/math/Vector2.h"
#include "foundation/common/EnumNames.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

SlotMarkerSupport::MarkerRecordPtr
SlotMarkerSupport::RowFor(const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>& table,
                          int comboLevel, QTEType family) {
  MarkerRecordPtr row;
  if (table != nullptr) {
    for (const auto& record : table->Records()) {
      if (record != nullptr && record->ComboLevel() <= comboLevel) {
        // Later matches overwrite earlier ones, so table order decides: with levels 1, 5, 10 in
        // that order and combo level 7, the row for 5 is kept.
        row = record;
      }
    }
  }
  if (row == nullptr) {
    engine::Debug::LogWarning(Common::EnumName(family) + " marker: no design row for combo level " +
                              std::to_string(comboLevel) + "; the sprites stay");
  }
  return row;
}

std::string SlotMarkerSupport::IconOf(const Data::TableDatabase::Records::EventMarkerRecord& row, QTEType family,
                                      EventTypes type) {
  for (const auto& data : row.MarkersData()) {
    if (data.qteType == family && data.EventType() == type) {
      return data.Icon();
    }
  }
  return {};
}

TapData SlotMarkerSupport::ToTapData(const engine::PointerEventData& eventData) {
  return TapData(engine::Vector3{eventData.position.x, eventData.position.y, 0.0f},
                 engine::Vector3{eventData.pressPosition.x, eventData.pressPosition.y, 0.0f},
                 eventData.CurrentRaycastObject());
}

void SlotMarkerSupport::PlaySound(SoundLabel label) {
  engine::SafeInvoke("marker sound", [label] {
    Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(
        SoundsPlayerEvents::SoundEffectLabelPlay, label);
  });
}

void SlotMarkerSupport::DisposeHandle(platform::rx::DisposablePtr& handle) {
  if (handle != nullptr) {
    handle->Dispose();
    // Emptying the caller's own handle makes a second call do nothing.
    handle.reset();
  }
}

void SlotMarkerSupport::Reset(engine::Graphic* graphic, engine::Color color) {
  if (graphic != nullptr) {
    // Completing comes first, because a tween still running could write its own colour over the
    // one set next.
    platform::tween::Tweens::Complete(graphic);
    graphic->SetColor(color);
  }
}

float SlotMarkerSupport::AngleOf(engine::Vector3 direction) {
  return engine::Vector2::SignedAngle({1.0f, 0.0f}, {direction.x, direction.y});
}

float SlotMarkerSupport::AngleFromDown(engine::Vector3 direction) {
  // Straight down gives 0, right (1, 0) gives 90 and left (-1, 0) gives -90.
  return engine::Vector2::SignedAngle({0.0f, -1.0f}, {direction.x, direction.y});
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
