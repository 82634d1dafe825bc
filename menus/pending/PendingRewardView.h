#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "progression/levels/PendingGameLevelReward.h"

#include <chrono>
#include <string>

namespace Marivel {

// One reward waiting to be collected: icon, "Drink x5", the day it came and where from, and its
// collect button.
class PendingRewardView : public engine::Component {
public:
  static PendingRewardView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  Common::Event<const PendingGameLevelReward&>& OnGetButtonClickedEvent() { return onGetButtonClickedEvent; }
  void Show(const PendingGameLevelReward& reward);
  void Hide();
  const PendingGameLevelReward& Target() const { return target; }
  engine::Button* GetButton() const { return getButton.Get(); }
  std::string NameLabel() const { return nameText ? nameText->GetText() : std::string(); }
  std::string SourceLabel() const { return sourceText ? sourceText->GetText() : std::string(); }

  // The short date of the current language: "12/28/2026" in English, "28.12.2026" in Russian.
  static std::string ShortDate(std::chrono::system_clock::time_point time);

protected:
  void OnDestroy() override;

private:
  PendingGameLevelReward target;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> receivedTimeText;
  engine::Ref<engine::Text> sourceText;
  engine::Ref<engine::Button> getButton;
  Common::Event<const PendingGameLevelReward&> onGetButtonClickedEvent;
};

} // namespace Marivel
