#pragma once

#include "character_menu/tiles/SelectableCharacterView.h"
#include "dancers/views/CharacterPairModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <optional>
#include <string>

namespace Marivel {

// A player's female and male dancer tiles with the pair's power: the four-value totals of both
// dancers' default attributes over the three families (a missing dancer adds nothing and leaves
// its tile free).
class CharacterPairView : public Common::GUI::BaseTargetViewer<std::optional<Dancers::CharacterPairModel>> {
public:
  static CharacterPairView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  void Show(const std::optional<Dancers::CharacterPairModel>& model) override;

  // The power the pair's dancers add up to.
  static int PowerOf(const Dancers::CharacterPairModel& model);

  engine::Text* PowerText() const { return powerText.Get(); }
  SelectableCharacterView* FemaleView() const { return femaleView.Get(); }
  SelectableCharacterView* MaleView() const { return maleView.Get(); }

private:
  engine::Ref<engine::Text> powerText;
  engine::Ref<SelectableCharacterView> femaleView;
  engine::Ref<SelectableCharacterView> maleView;
};

} // namespace Marivel
