#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>

namespace Marivel {

// The full-screen title picture of the first scene: it stays for fadeDelay seconds, then fades
// to transparent white over duration seconds.
class TitleImage : public engine::Component {
public:
  float FadeDelay() const { return fadeDelay; }
  void SetFadeDelay(float seconds) { fadeDelay = seconds; }
  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }
  engine::Image* GetImage() const { return image.Get(); }
  void SetImage(engine::Image* value) { image = value; }

  // Runs the fade; the callback (may be empty) runs when it has finished. Without an image the
  // callback runs at once, so start-up never waits on a picture that is not there.
  void PlayAnimation(std::function<void()> callback);

protected:
  void OnDestroy() override;

private:
  float fadeDelay = 2.0f;
  float duration = 1.0f;
  engine::Ref<engine::Image> image;
  platform::tween::TweenPtr animation;
};

} // namespace Marivel
