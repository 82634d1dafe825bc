/*
 * Forwards a row's toggle changes to its own signal, together with the player the row shows. The
 * toggle listener lives from Show to Hide or destruction, and its id is kept so that just this
 * listener is removed and others on the toggle stay.
 */
#include "multiplayer/rooms/MultiplayerDancerView.h"

namespace Marivel {

void MultiplayerDancerView::Show(const std::shared_ptr<BasePlayer>& player) {
  DancerView::Show(player);
  engine::Toggle* own = toggle.Get();
  if (own == nullptr) {
    return;
  }
  // A row shown again keeps one listener.
  RemoveToggleListener();
  engine::Ref<MultiplayerDancerView> self(this);
  toggleListener = own->OnValueChanged().AddListener([self](bool isOn) {
    if (MultiplayerDancerView* view = self.Get()) {
      // The target is read when the toggle changes, not when the listener is added.
      view->OnIsSelectedChangedEvent.Invoke(view->Target(), isOn);
    }
  });
}

void MultiplayerDancerView::Hide() {
  RemoveToggleListener();
  DancerView::Hide();
}

bool MultiplayerDancerView::IsOn() const {
  const engine::Toggle* own = toggle.Get();
  return own != nullptr && own->IsOn();
}

void MultiplayerDancerView::SetIsOn(bool value) {
  if (engine::Toggle* own = toggle.Get()) {
    own->SetIsOn(value);
  }
}

void MultiplayerDancerView::SetToggleInteractable(bool value) {
  if (engine::Toggle* own = toggle.Get()) {
    own->SetInteractable(value);
  }
}

// An id of 0 means no listener, which makes repeated calls harmless. The id is cleared even when
// the toggle is already gone.
void MultiplayerDancerView::RemoveToggleListener() {
  if (toggleListener != 0) {
    if (engine::Toggle* own = toggle.Get()) {
      own->OnValueChanged().RemoveListener(toggleListener);
    }
    toggleListener = 0;
  }
}

void MultiplayerDancerView::OnDestroy() {
  RemoveToggleListener();
  DancerView::OnDestroy();
}

} // namespace Marivel
