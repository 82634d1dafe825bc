/*
 * Shows the message object and schedules its own closing, and cancels the countdown if the view is
 * destroyed first.
 */
#include "hud/tutorial/TutorialMixMessageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel::GUI {

void TutorialMixMessageView::Show(std::function<void()> onClosed) {
  gameObject()->SetActive(true);
  // A second Show restarts the wait, and the replaced countdown's onClosed is not called.
  if (timer != nullptr) {
    timer->Dispose();
  }
  engine::Ref<engine::GameObject> self(gameObject());
  timer = platform::rx::MainThreadScheduler::Schedule(wait, [this, self, onClosed = std::move(onClosed)] {
    // Cleared before onClosed runs, so a callback that calls Show again keeps the handle of the
    // new timer.
    timer = nullptr;
    if (engine::GameObject* object = self.Get()) {
      object->SetActive(false);
    }
    if (onClosed) {
      onClosed();
    }
  });
}

bool TutorialMixMessageView::IsShown() const { return gameObject()->ActiveSelf(); }

void TutorialMixMessageView::OnDestroy() {
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
}

} // namespace Marivel::GUI
