/*
 * Models one dance-move row as plain text members that Fields() ties to their serialized keys. The
 * accessors return const references into the row, so reading copies nothing and a reference lasts
 * only as long as the row it came from.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A move of the dance library: localization keys, screenshots and the trigger that previews it.
class DancingMoveInfoRecord : public Quorin::TableDatabase::Core::Record<DancingMoveInfoRecord> {
public:
  const std::string& Name() const { return name; }
  const std::string& Description() const { return description; }
  const std::vector<std::string>& Screenshots() const { return screenshots; }
  const std::string& AnimationTrigger() const { return animationTrigger; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The keys of BaseRecord come first and the four keys of this class are appended, so the row
    // is described by one flat tuple. A member added below also needs an entry here, because this
    // tuple is the only link between a key and its member.
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("name", &DancingMoveInfoRecord::name),
                                          Field("description", &DancingMoveInfoRecord::description),
                                          Field("screenshots", &DancingMoveInfoRecord::screenshots),
                                          Field("animationTrigger", &DancingMoveInfoRecord::animationTrigger)));
  }

  std::string name{};
  std::string description{};
  std::vector<std::string> screenshots{};
  std::string animationTrigger{};
};

} // namespace Marivel::Data::TableDatabase::Records
