/*
 * Drives a progress slider and a row of marks from a controller's events. Show drops the old
 * connections, resets the marks and sizes one segment; timing events then move the slider, and
 * fragment events restyle the marks. Both handlers read the current fragment from the controller's
 * model, so the controller must outlive the connections.
 */
#include "hud/widgets/DanceProgressView.h"

namespace Marivel::GUI {

void DanceProgressView::Show(ICharacterController* const& controller) {
  Unsubscribe();
  BaseTargetViewer::Show(controller);
  const int marks = static_cast<int>(fragmentViews.size());
  // A single mark has no segment to fill.
  segmentWidth = marks > 1 ? 1.0f / static_cast<float>(marks - 1) : 0.0f;
  for (const auto& view : fragmentViews) {
    if (FragmentView* mark = view.Get()) {
      mark->Deactivate();
    }
  }
  if (controller == nullptr) {
    return;
  }
  engine::Ref<DanceProgressView> self(this);
  connections.Add(controller->TimingChanged.Connect([self] {
    if (DanceProgressView* view = self.Get()) {
      view->OnTimingChanged();
    }
  }));
  connections.Add(controller->NewFragment.Connect([self] {
    if (DanceProgressView* view = self.Get()) {
      view->OnNewFragment();
    }
  }));
}

void DanceProgressView::Hide() {
  Unsubscribe();
  BaseTargetViewer::Hide();
}

void DanceProgressView::Unsubscribe() { connections.DisconnectAll(); }

void DanceProgressView::OnTimingChanged() {
  engine::Slider* slider = timingSlider.Get();
  if (target == nullptr || slider == nullptr) {
    return;
  }
  const CharacterModel& model = target->Model();
  // With segments of 0.25, being halfway through fragment 2 gives 0.25 * 2.5 = 0.625.
  slider->SetValue(segmentWidth *
                       (static_cast<float>(model.CurrentAnimationFragment) + model.CurrentFragmentProgress()) +
                   MIN_SLIDER_VALUE);
}

void DanceProgressView::OnNewFragment() {
  if (target == nullptr) {
    return;
  }
  const int fragment = target->Model().CurrentAnimationFragment;
  const int marks = static_cast<int>(fragmentViews.size());
  // An index past the last mark leaves the marks as they were.
  if (fragment >= marks) {
    return;
  }
  // Earlier marks lose only their highlight and stay reached, while later ones are cleared. A
  // negative index counts every mark as later, so all are cleared and none is activated below.
  for (int i = 0; i < marks; ++i) {
    FragmentView* mark = fragmentViews[static_cast<std::size_t>(i)].Get();
    if (mark == nullptr) {
      continue;
    }
    if (i < fragment) {
      mark->Dehighlight();
    } else if (i > fragment) {
      mark->Deactivate();
    }
  }
  if (fragment >= 0) {
    if (FragmentView* mark = fragmentViews[static_cast<std::size_t>(fragment)].Get()) {
      mark->Activate();
    }
  }
}

} // namespace Marivel::GUI
