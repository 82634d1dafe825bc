/*
 * Implements an ordered property table as a flat vector of key and value pairs, searched from the
 * front. Set keeps each key unique, and both the list constructor and Merge write through it, so a
 * lookup can stop at its first hit. Order counts in equality too, because the defaulted comparison
 * goes through the vectors position by position.
 */
#include "platform/photon/realtime/Hashtable.h"

#include <algorithm>
#include <sstream>

namespace platform::photon::realtime {

Hashtable::Hashtable(std::initializer_list<Entry> initial) {
  for (const auto& entry : initial) {
    Set(entry.first, entry.second);
  }
}

void Hashtable::Set(std::string key, PropertyValue value) {
  for (auto& entry : entries) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries.emplace_back(std::move(key), std::move(value));
}

bool Hashtable::Remove(std::string_view key) {
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
  if (it == entries.end()) {
    return false;
  }
  entries.erase(it);
  return true;
}

// The result points into the entry vector, so adding a new key or removing one can leave it
// dangling.
const PropertyValue* Hashtable::Find(std::string_view key) const {
  for (const auto& entry : entries) {
    if (entry.first == key) {
      return &entry.second;
    }
  }
  return nullptr;
}

// Merging {a=null, b=2} into {a=1, b=1} leaves {b=2}; a null for an absent key changes nothing.
void Hashtable::Merge(const Hashtable& changes) {
  for (const auto& [key, value] : changes) {
    if (std::holds_alternative<std::monostate>(value)) {
      Remove(key);
    } else {
      Set(key, value);
    }
  }
}

Hashtable Hashtable::Only(const std::vector<std::string>& keys) const {
  Hashtable result;
  for (const auto& entry : entries) {
    if (std::find(keys.begin(), keys.end(), entry.first) != keys.end()) {
      // Appending directly skips the search in Set, since keys are already unique here.
      result.entries.push_back(entry);
    }
  }
  return result;
}

std::string Hashtable::ValueToString(const PropertyValue& value) {
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(float number) const {
      std::ostringstream out;
      // Default stream formatting keeps six significant digits, so 1234567 prints as 1.23457e+06.
      out << number;
      return out.str();
    }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
    std::string operator()(const std::vector<std::string>& texts) const {
      std::string out = "[";
      for (std::size_t i = 0; i < texts.size(); ++i) {
        out += (i ? ", \"" : "\"") + texts[i] + "\"";
      }
      return out + "]";
    }
  };
  return std::visit(Printer{}, value);
}

std::string Hashtable::ToString() const {
  std::string out = "{";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += (i ? ", " : "") + entries[i].first + "=" + ValueToString(entries[i].second);
  }
  return out + "}";
}

} // namespace platform::photon::realtime
