#include "engine/ui/InlineSprites.h"

namespace engine {

std::unordered_map<int, std::string>& InlineSprites::Table() {
  static std::unordered_map<int, std::string> table;
  return table;
}

void InlineSprites::Set(int index, std::string key) { Table()[index] = std::move(key); }

const std::string& InlineSprites::KeyOf(int index) {
  static const std::string none;
  const auto found = Table().find(index);
  return found != Table().end() ? found->second : none;
}

void InlineSprites::Clear() { Table().clear(); }

} // namespace engine
