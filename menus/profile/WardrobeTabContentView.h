#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/profile/ProfilePageTutorial.h"

#include <any>
#include <array>
#include <map>
#include <string>

namespace Marivel::MainMenu {

// The player's attribute totals and the five outfit slots (Hair, Torso, Waist, Legs, Feet); a
// slot shows only while it has a picture.
class WardrobeTabContentView : public Scripts::GUI::Tabs::TabContentView {
public:
  static constexpr const char* TEMPLATE = "WardrobeTabContent";
  static constexpr std::array<const char*, 5> SLOTS{"Hair", "Torso", "Waist", "Legs", "Feet"};
  static void BuildTemplate(engine::GameObject& root);

  void Show(const std::any& value) override;
  void Hide() override;
  void TabSelected() override;
  // Puts the picture into the named slot's image; an unknown slot is logged and ignored.
  void SetSpriteForSlot(const std::string& slot, const std::string& sprite);

  engine::Image* Element(std::size_t index) const { return index < elements.size() ? elements[index].Get() : nullptr; }
  engine::Text* SkillAttributeText() const { return skillAttributeText.Get(); }
  engine::Text* SpeedAttributeText() const { return speedAttributeText.Get(); }

protected:
  void Awake() override;

private:
  std::array<engine::Ref<engine::Image>, 5> elements;
  engine::Ref<engine::Text> skillAttributeText, techniqueAttributeText, enduranceAttributeText, speedAttributeText;
  std::map<std::string, engine::Ref<engine::Image>> slotElements;
  ProfilePageTutorial tutorial{27, 28};
};

} // namespace Marivel::MainMenu
