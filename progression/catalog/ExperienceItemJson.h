#pragma once

#include "progression/catalog/BaseItemJson.h"

namespace Marivel {

// Training drinks: the experience one unit adds when spent.
class ExperienceItemJson : public BaseItemJson {
public:
  int Experience = 1;

  // "{0}, Experience: {1}" with the base text first.
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseItemJson::Fields(),
                          std::make_tuple(Field("Experience", &ExperienceItemJson::Experience)));
  }
};

} // namespace Marivel
