#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/rx/IDisposable.h"

#include <string>

namespace Marivel::Multiplayer {

// A sticker over a member's card: it pops in, stays `showDuration` seconds and pops out. A new
// sticker while one shows starts over with the full duration.
class StickerView : public Common::GUI::BaseTargetViewer<std::string> {
public:
  void SetImage(engine::Image* value) { stickerImage = value; }
  void SetDurations(float scaleSeconds, float showSeconds);

  void Show(const std::string& stickerKey) override;
  void Hide() override;
  engine::Image* Image() const { return stickerImage.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void PopOut();
  void StopWaits();

  engine::Ref<engine::Image> stickerImage;
  float scaleDuration = 0.25f;
  float showDuration = 3.0f;
  platform::rx::DisposablePtr hideWait;
};

} // namespace Marivel::Multiplayer
