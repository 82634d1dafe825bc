/*
 * Lays out two dancer tiles with a power label beneath them and fills all three from one optional
 * pair. Build creates the children and keeps them on the view; a later Show hands each dancer,
 * joined with the owner's id, to its tile and writes the summed power. Without a pair both tiles
 * become free slots and the label reads 0.
 */
#include "character_menu/tiles/CharacterPairView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/dancers/Character.h"

namespace Marivel {

CharacterPairView* CharacterPairView::Build(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position) {
  const engine::Vector2 tile = SelectableCharacterView::SIZE;
  // With tiles of 200 by 260 the rect is 420 by 320: two widths plus a gap of 20, and 60 of extra
  // height for the label. The x offsets of -110 and 110 below leave that gap.
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {tile.x * 2.0f + 20.0f, tile.y + 60.0f});
  auto* view = rect->gameObject()->AddComponent<CharacterPairView>();
  view->SetObjectToHide(rect->gameObject());
  view->femaleView =
      SelectableCharacterView::Build(*rect->gameObject(), "FemaleCharacter", {-(tile.x / 2.0f + 10.0f), 30.0f});
  view->maleView = SelectableCharacterView::Build(*rect->gameObject(), "MaleCharacter", {tile.x / 2.0f + 10.0f, 30.0f});
  view->powerText =
      PopupLayout::Label(*rect->gameObject(), "PowerText", {0.0f, -tile.y / 2.0f}, {tile.x * 2.0f, 50.0f}, 36.0f);
  return view;
}

int CharacterPairView::PowerOf(const Dancers::CharacterPairModel& model) {
  int power = 0;
  for (const auto& character : {model.Male, model.Female}) {
    if (character != nullptr) {
      power += character->GetDefaultAttributes().TotalAttributes().TotalAttributes();
    }
  }
  return power;
}

void CharacterPairView::Show(const std::optional<Dancers::CharacterPairModel>& model) {
  BaseTargetViewer::Show(model);
  const std::string owner = model ? model->PlayerPlayFabId : std::string();
  // A missing dancer becomes no value at all, not a pair with a null dancer, so the owner's id is
  // dropped with it.
  const auto tileOf = [&owner](const std::shared_ptr<Character>& character) -> std::optional<OwnedCharacter> {
    if (character == nullptr) {
      return std::nullopt;
    }
    return OwnedCharacter(owner, character);
  };
  if (SelectableCharacterView* male = maleView.Get()) {
    male->Show(model ? tileOf(model->Male) : std::nullopt);
  }
  if (SelectableCharacterView* female = femaleView.Get()) {
    female->Show(model ? tileOf(model->Female) : std::nullopt);
  }
  if (engine::Text* label = powerText.Get()) {
    label->SetText(std::to_string(model ? PowerOf(*model) : 0));
  }
}

} // namespace Marivel
