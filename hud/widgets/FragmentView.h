#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Marivel::GUI {

// One mark of the dance progress slider, for one dance fragment: the active icon shows that the
// fragment was reached, the highlighted icon that it plays now. Icons fade over fadeTime.
class FragmentView : public engine::Component {
public:
  static constexpr engine::Color Active{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color Inactive{1.0f, 1.0f, 1.0f, 0.0f};

  void SetIcons(engine::Image* active, engine::Image* highlighted) {
    activeIcon = active;
    highlightedIcon = highlighted;
  }
  void SetFadeTime(float value) { fadeTime = value; }

  void Activate();
  void Deactivate();
  void Highlight();
  void Dehighlight();

protected:
  void OnDestroy() override;

private:
  // Fades the icon to the colour's alpha and takes the colour when done; `disable` switches the
  // icon off at the end as well.
  void FadeTo(engine::Image& icon, engine::Color color, bool disable);
  static void SetAtOnce(engine::Image& icon, engine::Color color, bool enabled);

  engine::Ref<engine::Image> activeIcon;
  engine::Ref<engine::Image> highlightedIcon;
  float fadeTime = 0.1f;
};

} // namespace Marivel::GUI
