/*
 * Describes one icon entry nested inside a marker row. It is a plain struct without the BaseRecord
 * fields, so it is found by its event type and family together and not by a row id.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <tuple>
#include <utility>

namespace Marivel::Data::TableDatabase::Records {

// The icon of one marker kind in one family.
struct EventMarkerRecordData {
  Marivel::EventTypes eventType = Marivel::EventTypes::Tap;
  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::string icon{};

  EventTypes EventType() const { return eventType; }
  const std::string& Icon() const { return icon; }
  // Taking the string by value and moving it in lets a caller that passes a temporary avoid a
  // copy.
  void SetIcon(std::string value) { icon = std::move(value); }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("eventType", &EventMarkerRecordData::eventType),
                           Field("qteType", &EventMarkerRecordData::qteType),
                           Field("icon", &EventMarkerRecordData::icon));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
