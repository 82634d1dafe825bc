/*
 * Turns a docking and an authored offset into the position of a panel. AnchoredPosition looks the
 * docking up in the shared map from DefaultDockingInfo and fills each zero offset component from
 * the direction found there.
 */
#include "foundation/tables/DockingHelper.h"

namespace Marivel::Data {

const std::map<Docking, DockingHelper::DockingInfo>& DockingHelper::DefaultDockingInfo() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. Pivots run from (0, 0) at the bottom left to (1, 1) at the top right, and each
  // direction points from the dock towards the centre.
  static const std::map<Docking, DockingInfo> info{
      {Docking::TopLeft, DockingInfo({0.0f, 1.0f}, {1.0f, -1.0f})},
      {Docking::Top, DockingInfo({0.5f, 1.0f}, {0.0f, -1.0f})},
      {Docking::TopRight, DockingInfo({1.0f, 1.0f}, {-1.0f, -1.0f})},
      {Docking::Right, DockingInfo({1.0f, 0.5f}, {-1.0f, 0.0f})},
      {Docking::BottomRight, DockingInfo({1.0f, 0.0f}, {-1.0f, 1.0f})},
      {Docking::Bottom, DockingInfo({0.5f, 0.0f}, {0.0f, 1.0f})},
      {Docking::BottomLeft, DockingInfo({0.0f, 0.0f}, {1.0f, 1.0f})},
      {Docking::Left, DockingInfo({0.0f, 0.5f}, {1.0f, 0.0f})},
      {Docking::Center, DockingInfo({0.5f, 0.5f}, {0.0f, 0.0f})},
  };
  return info;
}

engine::Vector2 DockingHelper::AnchoredPosition(Docking docking, engine::Vector2 positionOffset) {
  const auto found = DefaultDockingInfo().find(docking);
  // An unknown docking (a number the data should not hold) docks at the centre.
  const engine::Vector2 direction =
      found != DefaultDockingInfo().end() ? found->second.anchoredPositionDirection : engine::Vector2(0.0f, 0.0f);
  const float distance = DockingInfo::DEFAULT_ANCHORED_POSITION;
  // The components are decided separately, and zero means "not given". For Top, an offset of (5,
  // 0) gives (5, -20): x is kept, y becomes -1 * 20. An exact 0 therefore results only where the
  // direction is 0 too.
  return {positionOffset.x != 0.0f ? positionOffset.x : direction.x * distance,
          positionOffset.y != 0.0f ? positionOffset.y : direction.y * distance};
}

} // namespace Marivel::Data
