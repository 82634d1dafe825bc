#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class Character;
class PlayerAccount;

// One owned dancer in the character menu's grid: portrait, name, stars, level, sex, which staff
// slots are filled, and a badge counting the free staff the player could equip.
class DancerCharacterView : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  static constexpr const char* TEMPLATE = "CharacterMenu/DancerCharacterView";
  static constexpr int MAX_STARS = 5;
  static void RegisterTemplate();

  // The free staff of slot types the player's level has opened: "3+" above three.
  static std::string ItemsToEquipText(const PlayerAccount& account, int* count = nullptr);

  engine::Signal<const std::shared_ptr<Character>&> OnClickEvent;

  void Show(const std::shared_ptr<Character>& character) override;
  void Hide() override;

  engine::Button* CharacterViewButton() const { return characterViewButton.Get(); }
  engine::Text* ExperienceLevelText() const { return experienceLevelText.Get(); }
  engine::Text* ItemsToEquipLabel() const { return itemsToEquipText.Get(); }
  engine::GameObject* Badge() const { return badge.Get(); }
  const engine::Toggle* PersonnelToggle(std::size_t slot) const { return personnelToggles[slot].Get(); }
  int ShownStars() const;

private:
  engine::Ref<engine::Text> characterName;
  engine::Ref<engine::Text> experienceLevelText;
  engine::Ref<engine::GameObject> badge;
  engine::Ref<engine::Text> itemsToEquipText;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::GameObject> femaleMarker;
  engine::Ref<engine::GameObject> maleMarker;
  std::array<engine::Ref<engine::Toggle>, 4> personnelToggles;
  engine::Ref<engine::Button> characterViewButton;
  std::vector<engine::Ref<engine::GameObject>> stars;
};

} // namespace Marivel
