// The quick read of plain QTE files against the general JSON reading: whatever the quick read
// accepts, the general reading must accept too and give the very same events.
#include "battle/qte/EventsPreset.h"
#include "battle/qte/QTEFileReader.h"
#include "foundation/serialization/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace {

// Floats compare by their bits, so 0 and -0 count as different.
template <typename T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<Marivel::EventModel>>) {
    return (a == nullptr) == (b == nullptr);
  } else {
    return a == b;
  }
}

bool SameEvent(const Marivel::EventModel& a, const Marivel::EventModel& b) {
  return std::apply([&](const auto&... fields) { return (Same(a.*(fields.member), b.*(fields.member)) && ...); },
                    Marivel::EventModel::Fields());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Setup();
  const std::string text = fuzzing::Text(data, size);
  const auto scanned = Marivel::QTEFileReader::ScanPlainFile(text);
  if (!scanned) {
    return 0;
  }
  Marivel::EventsPreset general;
  try {
    general = Common::Serialization::JsonSerializer::Deserialize<Marivel::EventsPreset>(text);
  } catch (const Common::Serialization::JsonException&) {
    std::abort(); // the quick read took a text the general reading refuses
  }
  if (general.Events.size() != scanned->size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < scanned->size(); ++i) {
    if (general.Events[i] == nullptr || (*scanned)[i] == nullptr || !SameEvent(*general.Events[i], *(*scanned)[i])) {
      std::abort();
    }
  }
  return 0;
}
