#pragma once

#include "character_menu/leveling/TrainItemModel.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

// One tile of the training items grid: the item, how many are held and chosen, and the buttons
// that lower, raise or maximise the choice.
class TrainItemView : public Common::GUI::BaseTargetViewer<std::shared_ptr<TrainItemModel>> {
public:
  static constexpr const char* TEMPLATE = "CharacterMenu/TrainItemView";
  static void RegisterTemplate();

  void Show(const std::shared_ptr<TrainItemModel>& model) override;
  void Hide() override;
  void Refresh();

  engine::Button* IncreaseButton() const { return increaseButton.Get(); }
  engine::Button* DecreaseButton() const { return decreaseButton.Get(); }
  engine::Button* MaximumButton() const { return maximumButton.Get(); }
  engine::Text* SelectedAmountText() const { return selectedAmountText.Get(); }

private:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> maxAmountText;
  engine::Ref<engine::Text> selectedAmountText;
  engine::Ref<engine::Button> decreaseButton;
  engine::Ref<engine::Button> increaseButton;
  engine::Ref<engine::Button> maximumButton;
  engine::Connection modelChanged;
};

} // namespace Marivel
