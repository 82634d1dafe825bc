#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/market/MarketTabModel.h"

#include <memory>
#include <string>

namespace Marivel {

// The button of one market tab: its name in the colour of its state; every toggle change is
// handed to the tab's model.
class MarketTabView : public engine::Component {
public:
  static MarketTabView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::ToggleGroup* group);

  void Show(std::shared_ptr<MarketTabModel> model);
  void Hide();
  // Sets the toggle and the model's state.
  void SetToggle(bool value);
  engine::Toggle* Toggle() const { return toggle.Get(); }
  const std::shared_ptr<MarketTabModel>& Model() const { return model; }

  engine::Color activeColor{1.0f, 0.85f, 0.98f, 1.0f};
  engine::Color noneActiveColor{0.72f, 0.62f, 0.86f, 1.0f};

protected:
  void OnDestroy() override;

private:
  void Recolor(bool isOn);

  std::shared_ptr<MarketTabModel> model;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> background;
  int listener = 0;
};

} // namespace Marivel
