#pragma once

#include "battle/model/ICharacterController.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/widgets/FragmentView.h"

#include <vector>

namespace Marivel::GUI {

// The dance progress slider of one dancer, with one mark per dance fragment. While shown it
// follows the controller's timing and fragment events. The battle hides it before it disposes
// the controller it shows.
class DanceProgressView : public Common::GUI::BaseTargetViewer<ICharacterController*> {
public:
  static constexpr float MIN_SLIDER_VALUE = 0.0f;
  static constexpr float MAX_SLIDER_VALUE = 1.0f;

  void SetTimingSlider(engine::Slider* value) { timingSlider = value; }
  void AddFragmentView(FragmentView* view) { fragmentViews.emplace_back(view); }

  void Show(ICharacterController* const& controller) override;
  void Hide() override;
  void OnTimingChanged();
  void OnNewFragment();

private:
  void Unsubscribe();

  engine::Ref<engine::Slider> timingSlider;
  std::vector<engine::Ref<FragmentView>> fragmentViews;
  float segmentWidth = 0.0f;
  // The target controller's timing and fragment events.
  engine::ConnectionList connections;
};

} // namespace Marivel::GUI
