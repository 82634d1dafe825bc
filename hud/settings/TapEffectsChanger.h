#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/tables/MarkerEffects.h"
#include "foundation/tables/QTEType.h"
#include "foundation/widgets/Switcher.h"

#include <map>
#include <vector>

namespace Marivel::GUI {

// One switcher of tap-effect sets per family, from the first effect-table row of each family.
// Choosing the stored set again broadcasts ModeChanged without storing.
class TapEffectsChanger final : public engine::Component {
public:
  void SetParts(Switcher* waterfall, Switcher* reflect, Switcher* bubble, engine::Button* defaultButton);
  void OnIndexChanged(QTEType type, int index);
  void SetDefault();
  void Refresh();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  Switcher* SwitcherOf(QTEType type) const;
  static int StoredIndex(QTEType type);

  engine::Ref<Switcher> waterfallSwitcher;
  engine::Ref<Switcher> reflectSwitcher;
  engine::Ref<Switcher> bubbleSwitcher;
  engine::Ref<engine::Button> defaultButton;
  std::map<QTEType, std::vector<Data::TableDatabase::Records::MarkerEffects>> markerEffects;
  int defaultListener = -1;
  std::vector<int> listeners;
};

} // namespace Marivel::GUI
