#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/Switcher.h"

#include <vector>

namespace Marivel::GUI {

// The tap-sound set switcher over the settable rows, with three buttons to listen to the chosen
// set's tap, hold and swipe. An active row that is not settable leaves the switcher where it is.
class SoundEffectChanger final : public engine::Component {
public:
  void SetParts(Switcher* switcher, engine::Button* tap, engine::Button* hold, engine::Button* swipe,
                engine::Button* defaultButton);
  void OnIndexChanged(int settablePosition);
  void SetDefault();
  void Display();
  const std::vector<int>& SettableIds() const { return settableRecords; }

protected:
  void Start() override;
  void OnDestroy() override;

private:
  engine::Ref<Switcher> switcher;
  engine::Ref<engine::Button> tapSoundButton;
  engine::Ref<engine::Button> holdSoundButton;
  engine::Ref<engine::Button> swipeSoundButton;
  engine::Ref<engine::Button> defaultButton;
  std::vector<int> settableRecords;
  int switcherListener = -1;
  std::vector<std::pair<engine::Ref<engine::Button>, int>> buttonListeners;
};

} // namespace Marivel::GUI
