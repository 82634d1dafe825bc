/*
 * Appends the buff's own fields to the base text, so a change there shows here too.
 */
#include "progression/catalog/BuffItemJson.h"

#include "progression/common/FloatText.h"

namespace Marivel {

std::string BuffItemJson::ToString() const {
  return BaseItemJson::ToString() + ", BuffType: " + Common::EnumName(BuffType) + ", Value: " + FloatText(Value);
}

} // namespace Marivel
