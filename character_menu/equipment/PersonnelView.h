#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <vector>

namespace Marivel {

class PersonnelSaveData;

// A staff card: icon, slot type, marker family, level and rarity stars.
class PersonnelView : public Common::GUI::BaseTargetViewer<std::shared_ptr<PersonnelSaveData>> {
public:
  static constexpr const char* TEMPLATE = "CharacterMenu/PersonnelView";
  static constexpr int MAX_STARS = 5;
  static void RegisterTemplate();
  // The card's pieces on `root` (a template or a slot of the equipment panel).
  static PersonnelView* BuildOn(engine::GameObject& root, engine::Vector2 size);

  engine::Signal<const std::shared_ptr<PersonnelSaveData>&> OnClickedEvent;

  void Show(const std::shared_ptr<PersonnelSaveData>& personnel) override;
  void Hide() override;
  // Shows or hides only the card's pictures and texts; the card itself stays.
  void SetPersonnelVisualsEnabled(bool enabled);
  engine::Button* CardButton() const { return button.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::GameObject> personnelVisuals;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> personnelTypeImage;
  engine::Ref<engine::Image> qteModeImage;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::GameObject>> stars;
};

} // namespace Marivel
