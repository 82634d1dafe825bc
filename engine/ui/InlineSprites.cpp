/*
 * Keeps process-wide tables from sprite index to asset key, one shared and one per named sheet.
 * Calls with an empty sheet name go to the shared table, and Clear empties both kinds.
 */
#include "engine/ui/InlineSprites.h"

namespace engine {

std::unordered_map<int, std::string>& InlineSprites::Table() {
  // Built on first use, so callers need not care about static initialisation order.
  static std::unordered_map<int, std::string> table;
  return table;
}

void InlineSprites::Set(int index, std::string key) { Table()[index] = std::move(key); }

const std::string& InlineSprites::KeyOf(int index) {
  // Lookups return references, so a miss needs a string that outlives the call. Using find instead
  // of operator[] keeps a miss from adding an entry.
  static const std::string none;
  const auto found = Table().find(index);
  return found != Table().end() ? found->second : none;
}

std::unordered_map<std::string, std::unordered_map<int, std::string>>& InlineSprites::Sheets() {
  static std::unordered_map<std::string, std::unordered_map<int, std::string>> sheets;
  return sheets;
}

void InlineSprites::Set(const std::string& sheet, int index, std::string key) {
  if (sheet.empty()) {
    Set(index, std::move(key));
    return;
  }
  Sheets()[sheet][index] = std::move(key);
}

const std::string& InlineSprites::KeyOf(const std::string& sheet, int index) {
  if (sheet.empty()) {
    return KeyOf(index);
  }
  static const std::string none;
  const auto found = Sheets().find(sheet);
  if (found == Sheets().end()) {
    return none;
  }
  const auto key = found->second.find(index);
  return key != found->second.end() ? key->second : none;
}

void InlineSprites::Clear() {
  Table().clear();
  Sheets().clear();
}

} // namespace engine
