#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/QTEType.h"
#include "progression/attributes/Attributes.h"
#include "progression/common/DanceType.h"

#include <string>
#include <tuple>

namespace Marivel::Social {

// A dance type with one Attributes per marker family (Beat has none).
class DanceAttributes {
public:
  constexpr DanceAttributes() = default;
  constexpr DanceAttributes(Marivel::DanceType danceType_, Attributes bubble, Attributes waterfall, Attributes reflect)
      : danceType(danceType_), bubbleAttributes(bubble), waterfallAttributes(waterfall), reflectAttributes(reflect) {}

  constexpr Marivel::DanceType DanceType() const { return danceType; }
  constexpr const Attributes& BubbleAttributes() const { return bubbleAttributes; }
  constexpr const Attributes& WaterfallAttributes() const { return waterfallAttributes; }
  constexpr const Attributes& ReflectAttributes() const { return reflectAttributes; }

  // The family's values; Beat (or any other value) logs "No attributes for {0} qte type!" and
  // answers zeros.
  Attributes GetAttributes(QTEType qteType) const;
  // Field-by-field sum of the three families, all five fields.
  constexpr Attributes TotalAttributes() const { return bubbleAttributes + waterfallAttributes + reflectAttributes; }
  constexpr Attributes GetTotalAttributes() const { return TotalAttributes(); }

  // Family by family; the result keeps a's dance type.
  friend constexpr DanceAttributes operator+(const DanceAttributes& a, const DanceAttributes& b) {
    return {a.danceType, a.bubbleAttributes + b.bubbleAttributes, a.waterfallAttributes + b.waterfallAttributes,
            a.reflectAttributes + b.reflectAttributes};
  }
  friend DanceAttributes operator*(const DanceAttributes& a, float multiplier) {
    return {a.danceType, a.bubbleAttributes * multiplier, a.waterfallAttributes * multiplier,
            a.reflectAttributes * multiplier};
  }

  constexpr bool operator==(const DanceAttributes&) const = default;

  // "bubbleAttributes: {0}, waterfallAttributes: {1}, reflectAttributes: {2}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("danceType", &DanceAttributes::danceType),
                           Field("bubbleAttributes", &DanceAttributes::bubbleAttributes),
                           Field("waterfallAttributes", &DanceAttributes::waterfallAttributes),
                           Field("reflectAttributes", &DanceAttributes::reflectAttributes));
  }

private:
  Marivel::DanceType danceType = Marivel::DanceType::RockNRoll;
  Attributes bubbleAttributes;
  Attributes waterfallAttributes;
  Attributes reflectAttributes;
};

} // namespace Marivel::Social
