#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// The pictures that rich text's <sprite=N> stands for, like a text sprite sheet: the game names
// the sprite key of each index once at start-up; an index with no key is drawn as the plain shape.
class InlineSprites {
public:
  static void Set(int index, std::string key);
  // The key of `index`, or an empty string.
  static const std::string& KeyOf(int index);
  // A named sheet of its own, for labels whose <sprite=N> means something else (a chat's emoji);
  // an empty sheet name is the shared table above.
  static void Set(const std::string& sheet, int index, std::string key);
  static const std::string& KeyOf(const std::string& sheet, int index);
  static void Clear();

private:
  static std::unordered_map<int, std::string>& Table();
  static std::unordered_map<std::string, std::unordered_map<int, std::string>>& Sheets();
};

} // namespace engine
