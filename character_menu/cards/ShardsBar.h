#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <string>

namespace Marivel {

class Character;

// How many shards of its dance type a dancer's owner holds against what the next qualification
// asks ("owned/required"), the owned count in red while it falls short.
class ShardsBar : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  void Setup(engine::Slider* bar, engine::Text* amountText);
  void Show(const std::shared_ptr<Character>& character) override;
  void Refresh();

  // What the next qualification still asks: its shard requirement in the qualifications data
  // (a running total from the first step) minus the shards the dancer already spent; at the last
  // step that step's own. Never below 1, so the fill is always defined.
  static int RequiredShards(const Character& character);

  engine::Color notEnoughColor{1.0f, 0.0f, 0.0f, 1.0f};
  bool useNotEnoughColor = true;
  const std::string& ShardsId() const { return shardsId; }
  engine::Text* AmountText() const { return shardsAmountText.Get(); }

protected:
  void Awake() override;

private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> shardsAmountText;
  engine::Color labelColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string shardsId;
};

} // namespace Marivel
