#include "progression/levels/GameLevel.h"

namespace Marivel {

std::string GameLevel::ToString() const {
  return "Level| Id: " + std::to_string(Id) + ", Energy: " + std::to_string(Energy) +
         ", QTEType: " + Common::EnumName(QTEType) + ", Scene: " + Common::EnumName(Scene) + ", QTEPath: " + QTEPath;
}

} // namespace Marivel
