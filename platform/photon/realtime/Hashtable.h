#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::photon::realtime {

// One value of a property table or event payload: null (a null written into a property removes
// the key), 32-bit integer, 32-bit float, boolean, text or array of text.
using PropertyValue = std::variant<std::monostate, std::int32_t, float, bool, std::string, std::vector<std::string>>;

// The realtime service's property table: text keys, typed values, kept in the order the keys were
// first added (a key set again keeps its place).
class Hashtable {
public:
  using Entry = std::pair<std::string, PropertyValue>;

  Hashtable() = default;
  Hashtable(std::initializer_list<Entry> entries);

  void Set(std::string key, PropertyValue value);
  bool Remove(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const PropertyValue* Find(std::string_view key) const;
  // The value when it is held with exactly the type T; nullptr otherwise (absent, null, other type).
  template <typename T>
  const T* Get(std::string_view key) const {
    const PropertyValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
  }
  // Writes every key of `changes` into this table; a null value removes the key.
  void Merge(const Hashtable& changes);
  // The entries whose keys are listed, in this table's order.
  Hashtable Only(const std::vector<std::string>& keys) const;

  bool Empty() const { return entries.empty(); }
  std::size_t Size() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  // "{key=value, ...}" for log lines; text in double quotes, arrays in brackets.
  std::string ToString() const;
  static std::string ValueToString(const PropertyValue& value);

  bool operator==(const Hashtable&) const = default;

private:
  std::vector<Entry> entries;
};

} // namespace platform::photon::realtime
