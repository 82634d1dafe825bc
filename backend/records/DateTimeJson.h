#pragma once

#include "foundation/serialization/JsonConverter.h"

#include <chrono>
#include <string>

// Date-times of the cloud-script answers: ISO 8601 text (a "Z" or an offset; read as UTC), null
// or absent for none. Written back as round-trip UTC text.
template <>
struct Common::Serialization::JsonConverter<std::chrono::system_clock::time_point> {
  static Json Write(const std::chrono::system_clock::time_point& value);
  static void Read(const Json& json, std::chrono::system_clock::time_point& value);
};

namespace Marivel {

// "True"/"False" and the ISO text of a date-time, as the records' text forms write them.
std::string RecordText(bool value);
std::string RecordText(std::chrono::system_clock::time_point value);

} // namespace Marivel
