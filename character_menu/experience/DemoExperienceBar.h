#pragma once

#include "character_menu/experience/DemoExperienceBarModel.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <string>

namespace Marivel::GUI {

// How far a planned upgrade would fill the bar: the experience the selection gives, the
// experience still missing for the target level (or "MAX" past the top) and the fill towards it.
class DemoExperienceBar : public Common::GUI::BaseTargetViewer<std::shared_ptr<DemoExperienceBarModel>> {
public:
  void SetGainedText(engine::Text* value) { gainedText = value; }
  void SetTargetText(engine::Text* value) { targetText = value; }
  void SetSlider(engine::Slider* value) { slider = value; }

  void Show(const std::shared_ptr<DemoExperienceBarModel>& model) override;
  void Hide() override;
  void RefreshSlider();

  engine::Slider* GetSlider() const { return slider.Get(); }
  engine::Text* GainedText() const { return gainedText.Get(); }
  engine::Text* TargetText() const { return targetText.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Text> gainedText;
  engine::Ref<engine::Text> targetText;
  engine::Ref<engine::Slider> slider;
  std::string max = "MAX";
  engine::Connection changedConnection;
};

} // namespace Marivel::GUI
