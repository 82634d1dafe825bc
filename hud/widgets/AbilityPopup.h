#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/tween/Tweener.h"

#include <string>

namespace Marivel {
class Ability;
}

namespace Marivel::GUI {

// The ability activation notice: slides down with "ability activated", slides back up, then
// slides down again with the ability's description. A new activation completes the running
// slides at once and starts over. The target is only read while showing.
class AbilityPopup : public Common::GUI::BaseTargetViewer<const Ability*> {
public:
  static constexpr const char* ACTIVATED_KEY = "GENERAL_ABILITY_ACTIVATED";
  static constexpr float HIDDEN_Y = 200.0f;
  static constexpr float SLIDE_TIME = 0.35f;

  void SetMessage(engine::Text* value) { message = value; }
  void SetNotificationDuration(float value) { notificationDuration = value; }
  void SetInfoDuration(float value) { infoDuration = value; }

  void Show(const Ability* const& ability) override;
  // From anchored Y 200 down to 0, and back up; both put the popup at (0, 0) first.
  platform::tween::TweenerPtr<float> ShowAnimation();
  platform::tween::TweenerPtr<float> HideAnimation();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  platform::tween::TweenerPtr<float> Slide(float fromY, float toY);
  void SetMessageText(const std::string& text);

  engine::Ref<engine::Text> message;
  float notificationDuration = 1.5f;
  float infoDuration = 3.0f;
  engine::Ref<engine::RectTransform> rectTransform;
  std::string infoText;
};

} // namespace Marivel::GUI
