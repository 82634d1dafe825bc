#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/RewardData.h"

namespace Marivel {

// One reward: its icon (faded in), its amount and, where the view has one, its name. A view shown
// again for another reward forgets everything of the previous one.
class RewardView : public engine::Component {
public:
  // A reward tile of the given size under `parent`, named `name`.
  static RewardView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position, float size);

  void Show(const RewardData& reward);
  void Hide();
  const RewardData& Target() const { return target; }

  void SetParts(engine::Image* icon, engine::GameObject* particles, engine::Text* amount, engine::Text* name);
  engine::Image* Icon() const { return iconImage.Get(); }
  engine::Text* AmountText() const { return amountText.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  float appearDuration = 0.2f;

protected:
  void OnDestroy() override;

private:
  RewardData target;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::GameObject> particleEffect;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> nameText;
};

} // namespace Marivel
