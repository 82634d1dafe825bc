/*
 * Declares the tile for one achievement, which a spawner creates from a registered template and
 * fills through Show.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/levels/AdditionalRewardInfoData.h"

namespace Marivel {

// One achievement of the selected level: its icons (completed and not), title and description.
class AdditionalRewardItemView : public Common::GUI::BaseTargetViewer<AdditionalRewardInfoData> {
public:
  // Key under which RegisterTemplate files the builder; a spawner has to be given the same key to
  // get this tile.
  static constexpr const char* TEMPLATE = "Road/AdditionalRewardItemView";
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  // Does not set the completed state, so a caller calls SetToggleOn as well for a completed
  // achievement.
  void Show(const AdditionalRewardInfoData& info) override;
  // Nothing turns it off again.
  void SetToggleOn();

  engine::Toggle* ImageToggle() const { return imageToggle.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  engine::Text* DescriptionText() const { return descriptionText.Get(); }

private:
  // BuildTemplate fills these references; the methods test them for null before use.
  engine::Ref<engine::Toggle> imageToggle;
  engine::Ref<engine::Image> completedImage;
  engine::Ref<engine::Image> notCompletedImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
};

} // namespace Marivel
