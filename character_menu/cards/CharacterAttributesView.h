/*
 * Declares a card that shows one dancer at a time through the target viewer base. Build is the way
 * to get a card with its parts in place; the owner then connects to the remove signal and calls
 * Show for each newly selected dancer. The accessors hand out plain pointers from the stored
 * references, so callers should check them for null as Show does.
 */
#pragma once

#include "character_menu/attributes/DanceAttributesView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <vector>

namespace Marivel {

class Character;

// The selected dancer's card beside the stage: portrait, name, stars, level, ability level, its
// dance attributes with staff included, and the sell button (off for a dancer of the team).
class CharacterAttributesView : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  // The number of star objects Build creates; Show goes by the size of the list instead.
  static constexpr int MAX_STARS = 5;
  static CharacterAttributesView* Build(engine::GameObject& parent, engine::Vector2 position);

  // Carries no dancer, so the receiver has to know which one is on the card.
  engine::Signal<> OnRemoveCharacterClickedEvent;
  // Read when Show writes the level line; a change takes effect at the next Show.
  engine::Color transitionTextColor{1.0f, 219.0f / 255.0f, 0.0f, 1.0f};

  void Show(const std::shared_ptr<Character>& character) override;
  void Hide() override;

  engine::Button* RemoveCharacterButton() const { return removeCharacterButton.Get(); }
  engine::Text* CharacterLevelText() const { return characterLevelText.Get(); }
  engine::Text* AbilityLevelText() const { return abilityLevelText.Get(); }
  engine::Text* AbilityNameText() const { return abilityNameText.Get(); }
  engine::Text* AbilityDescriptionText() const { return abilityDescriptionText.Get(); }
  engine::Text* CharacterNameText() const { return characterNameText.Get(); }
  DanceAttributesView* AttributesView() const { return danceAttributesView.Get(); }

private:
  engine::Ref<engine::Image> characterPortraitImage;
  engine::Ref<DanceAttributesView> danceAttributesView;
  engine::Ref<engine::Text> characterNameText;
  engine::Ref<engine::Text> abilityLevelText;
  engine::Ref<engine::Text> abilityNameText;
  engine::Ref<engine::Text> abilityDescriptionText;
  engine::Ref<engine::Text> characterLevelText;
  // In order of position, index 0 leftmost; Show relies on this to light the first ones.
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::Button> removeCharacterButton;
};

} // namespace Marivel
