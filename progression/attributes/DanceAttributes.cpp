/*
 * Picks the attributes of one marker family by its QTE type and formats all three families as
 * text. A family comes back as a copy, so changing the result leaves the stored values alone.
 */
#include "progression/attributes/DanceAttributes.h"

#include "engine/core/Debug.h"

namespace Marivel::Social {

Attributes DanceAttributes::GetAttributes(QTEType qteType) const {
  switch (qteType) {
  case QTEType::Bubble: return bubbleAttributes;
  case QTEType::Waterfall: return waterfallAttributes;
  case QTEType::Reflect: return reflectAttributes;
  default: engine::Debug::LogError("No attributes for " + Common::EnumName(qteType) + " qte type!"); return {};
  }
}

std::string DanceAttributes::ToString() const {
  return "bubbleAttributes: " + bubbleAttributes.ToString() +
         ", waterfallAttributes: " + waterfallAttributes.ToString() +
         ", reflectAttributes: " + reflectAttributes.ToString();
}

} // namespace Marivel::Social
