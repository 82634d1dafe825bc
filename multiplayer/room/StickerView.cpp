/*
 * Animates one sticker image through a timed cycle: it grows from nothing, waits, shrinks and is
 * switched off. Show starts the cycle and schedules PopOut, and PopOut ends in Hide once its scale
 * tween completes. A cycle can be cut short by another Show or by destruction, so the running
 * tween and the pending wait are both cancelled there.
 */
#include "multiplayer/room/StickerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel::Multiplayer {

namespace tween = platform::tween;

void StickerView::SetDurations(float scaleSeconds, float showSeconds) {
  scaleDuration = std::max(scaleSeconds, 0.0f);
  showDuration = std::max(showSeconds, 0.0f);
}

void StickerView::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Image* image = stickerImage.Get()) {
    image->GetRectTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  }
}

void StickerView::Show(const std::string& stickerKey) {
  BaseTargetViewer::Show(stickerKey);
  gameObject()->SetActive(true);
  engine::Image* image = stickerImage.Get();
  if (image == nullptr) {
    return;
  }
  // A pop-out still running for the previous sticker would otherwise fight the new scale and
  // finish by hiding this one.
  tween::Tweens::Kill(image->GetRectTransform());
  image->SetSprite(stickerKey);
  image->GetRectTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  tween::TransformTweens::Scale(image->GetRectTransform(), 1.0f, scaleDuration);
  StopWaits();
  engine::Ref<StickerView> self(this);
  // The wait runs alongside the pop-in. With 0.25 and 3 seconds the sticker is full size for about
  // 2.75 seconds and gone after about 3.25.
  hideWait = platform::rx::MainThreadScheduler::Schedule(showDuration, [self] {
    if (StickerView* view = self.Get()) {
      view->PopOut();
    }
  });
}

void StickerView::PopOut() {
  // The wait has already fired, so the handle is dropped without disposing it.
  hideWait = nullptr;
  engine::Image* image = stickerImage.Get();
  if (image == nullptr) {
    Hide();
    return;
  }
  tween::Tweens::Kill(image->GetRectTransform());
  engine::Ref<StickerView> self(this);
  tween::TransformTweens::Scale(image->GetRectTransform(), 0.0f, scaleDuration)->OnComplete([self] {
    if (StickerView* view = self.Get()) {
      view->Hide();
    }
  });
}

void StickerView::Hide() {
  BaseTargetViewer::Hide();
  gameObject()->SetActive(false);
}

void StickerView::StopWaits() {
  if (hideWait != nullptr) {
    hideWait->Dispose();
    hideWait = nullptr;
  }
}

void StickerView::OnDestroy() {
  StopWaits();
  if (engine::Image* image = stickerImage.Get()) {
    tween::Tweens::Kill(image->GetRectTransform());
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::Multiplayer
