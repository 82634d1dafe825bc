#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Marivel {

// The count badge for new things: shown while the amount is above 0.
class NewMarker : public engine::Component {
public:
  void SetBody(engine::GameObject* value) { body = value; }
  void SetAmountText(engine::Text* value) { amountText = value; }
  void Initialize(int amount);

private:
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::Text> amountText;
};

} // namespace Marivel
