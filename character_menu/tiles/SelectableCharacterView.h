#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/SceneObjectSpawner.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Marivel {

class Character;

// A dancer with the backend id of the player who owns it (a friend's dancer keeps its owner).
using OwnedCharacter = std::pair<std::string, std::shared_ptr<Character>>;

// One dancer tile: portrait, level, rarity stars and the icon of the dancer's best marker family.
// A tile without a pair (or whose pair has no dancer) stands for a free slot: it shows only its
// frame and takes no taps.
class SelectableCharacterView : public Common::GUI::BaseTargetViewer<std::optional<OwnedCharacter>> {
public:
  static constexpr engine::Vector2 SIZE{200.0f, 260.0f};
  // The template the rarity stars are copied from.
  static constexpr const char* STAR_TEMPLATE = "SelectableCharacterStar";

  static SelectableCharacterView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  // Raised on a tap of a filled tile with the owner's id and the dancer.
  Common::Event<std::string, std::shared_ptr<Character>> OnCharacterSelectedEvent;

  void Show(const std::optional<OwnedCharacter>& pair) override;
  void Hide() override;
  bool IsEmpty() const { return !target.has_value() || target->second == nullptr; }
  // Makes the tile's button take taps or not.
  void ToggleActivate(bool active);

  engine::Button* TileButton() const { return button.Get(); }
  engine::Image* Avatar() const { return avatar.Get(); }
  engine::Image* QTEImage() const { return qteImage.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  engine::GameObject* LevelGroup() const { return levelGroup.Get(); }
  Common::GUI::SceneObjectSpawner* Stars() const { return stars.Get(); }
  // How many stars are on now.
  int ShownStars() const;

protected:
  void OnDestroy() override;

private:
  void OnInitialize();
  void ToggleEmpty(bool empty);
  void OnTileClicked();
  // Assigns the sprite once it has loaded, unless the tile has been given another one meanwhile.
  void LoadSprite(engine::Image* image, std::string key, std::string SelectableCharacterView::* expected);

  engine::Ref<engine::Image> avatar;
  engine::Ref<Common::GUI::SceneObjectSpawner> stars;
  engine::Ref<engine::Image> qteImage;
  engine::Ref<engine::GameObject> levelGroup;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> button;
  std::string avatarKey;
  std::string qteKey;
};

} // namespace Marivel
