#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/tables/QTEType.h"
#include "foundation/widgets/TabWithImage.h"

#include <array>
#include <string>
#include <vector>

namespace Marivel::GUI {

// One tab strip of marker sprite sets per family (Waterfall, Reflect, Bubble). Only the sets the
// table marks settable become tabs; the k-th tab stands for the k-th settable set, which is stored
// as its position in the family's full list.
class MarkerSpritesChanger final : public engine::Component {
public:
  static constexpr int FAMILIES = 3;
  // Waterfall, Reflect, Bubble: the order the strips are made and reset in.
  static constexpr std::array<QTEType, FAMILIES> ORDER{QTEType::Waterfall, QTEType::Reflect, QTEType::Bubble};

  // Each area holds the toggle group its family's tabs join.
  void SetParts(engine::GameObject* waterfallArea, engine::GameObject* reflectArea, engine::GameObject* bubbleArea,
                engine::Button* defaultButton);
  void OnSelect(int family, int settableIndex);
  void SetDefault();
  // The settable positions of a family in its full list, in table order.
  const std::vector<int>& Settable(int family) const { return settable[static_cast<std::size_t>(family)]; }
  Scripts::GUI::Tabs::TabWithImage* Tab(int family, int index) const;

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void Collect();
  void BuildTabs(int family, const std::vector<std::string>& icons, int active);
  engine::GameObject* Area(int family) const;

  engine::Ref<engine::GameObject> waterfallMarkersArea;
  engine::Ref<engine::GameObject> reflectMarkersArea;
  engine::Ref<engine::GameObject> bubbleMarkersArea;
  engine::Ref<engine::Button> defaultButton;
  int defaultListener = -1;
  std::array<std::vector<int>, FAMILIES> settable;
  std::array<std::vector<engine::Ref<Scripts::GUI::Tabs::TabWithImage>>, FAMILIES> tabs;
};

} // namespace Marivel::GUI
