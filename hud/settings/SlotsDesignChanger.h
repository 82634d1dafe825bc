/*
 * Declares the component that keeps two design switchers and the live settings in step, in both
 * directions.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/tables/QTEType.h"
#include "foundation/widgets/Switcher.h"

namespace Marivel::GUI {

// The slot-row design switchers of Waterfall and Reflect, from the first slot-design row.
class SlotsDesignChanger final : public engine::Component {
public:
  void SetParts(Switcher* waterfall, Switcher* reflect, engine::Button* defaultButton);
  void OnIndexChanged(QTEType type, int index);
  void SetDefault();
  // Moves the switchers to the stored indexes; it writes no setting itself.
  void Refresh();

protected:
  void Start() override;
  void OnDestroy() override;

private:
  engine::Ref<Switcher> waterfallSwitcher;
  engine::Ref<Switcher> reflectSwitcher;
  engine::Ref<engine::Button> defaultButton;
  // Number of designs per family, 0 until Start has read the table.
  int waterfallCount = 0;
  int reflectCount = 0;
  int waterfallListener = -1;
  int reflectListener = -1;
  // Negative until Start attaches to the button.
  int defaultListener = -1;
};

} // namespace Marivel::GUI
