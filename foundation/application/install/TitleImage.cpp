/*
 * Builds one tween sequence, a wait followed by a colour fade, and runs the caller's callback when
 * it completes. The sequence is kept in a member so that destroying the component can kill it.
 */
#include "foundation/application/install/TitleImage.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "foundation/application/ApplicationConstants.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Marivel {

void TitleImage::PlayAnimation(std::function<void()> callback) {
  engine::Image* picture = image.Get();
  if (picture == nullptr) {
    engine::Debug::LogError("'" + GetName() + "' has invalid 'image' value", this);
    if (callback) {
      engine::SafeInvoke("TitleImage callback", callback);
    }
    return;
  }
  // Back to opaque white, so the fade starts from full visibility whatever colour the image had.
  picture->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  // The lambdas hold this Ref instead of the raw pointer, so they can test that the image still
  // exists before touching it.
  engine::Ref<engine::Image> target = picture;
  auto fade = platform::tween::Tweens::To<engine::Color>(
      [target] { return target ? target->GetColor() : Application::ApplicationConstants::TRANSPARENT_WHITE; },
      [target](engine::Color color) {
        if (target) {
          target->SetColor(color);
        }
      },
      Application::ApplicationConstants::TRANSPARENT_WHITE, duration);
  fade->SetTarget(picture);
  auto sequence = platform::tween::Tweens::CreateSequence();
  sequence->AppendInterval(fadeDelay);
  sequence->Append(fade);
  sequence->SetTarget(picture);
  if (callback) {
    sequence->OnComplete(std::move(callback));
  }
  animation = sequence;
}

void TitleImage::OnDestroy() {
  if (animation) {
    animation->Kill();
    animation.reset();
  }
}

} // namespace Marivel
