/*
 * Finds the room name in an invite's JSON text.
 */
#include "backend/push/CustomDataRoom.h"

#include <nlohmann/json.hpp>

namespace Marivel {

std::optional<CustomDataRoom> CustomDataRoom::FromJson(const std::string& text) {
  const auto record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) {
    return std::nullopt;
  }
  // The short key wins; an empty or non-text value falls through, so {"CDR": "", "Room": "r1"}
  // gives r1.
  for (const char* key : {"CDR", "Room"}) {
    const auto found = record.find(key);
    if (found != record.end() && found->is_string() && !found->get<std::string>().empty()) {
      return CustomDataRoom{found->get<std::string>()};
    }
  }
  return std::nullopt;
}

} // namespace Marivel
