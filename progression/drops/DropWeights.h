#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Marivel {

// Item id → weight, in the order each id first arrived (the chance lists show items that way).
// Ids compare exactly, as drop-table ids do.
class DropWeights {
public:
  using Entry = std::pair<std::string, float>;

  // Adds to the id's value, appending the id when it is new.
  void Add(std::string_view itemId, float amount);
  // The id's value; 0 when absent.
  float Get(std::string_view itemId) const;
  float Sum() const;
  bool Empty() const { return entries.empty(); }
  std::size_t Size() const { return entries.size(); }

  std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
  std::vector<Entry> entries;
};

} // namespace Marivel
