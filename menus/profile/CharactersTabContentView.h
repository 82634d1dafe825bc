#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/TabContentView.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Marivel {
class Character;
}

namespace Marivel::MainMenu {

// The owned dancers, one dancer tile each, made once when the page wakes. The tiles come from the
// registered template CELL_TEMPLATE: a viewer over (owner's backend id, dancer).
class CharactersTabContentView : public Scripts::GUI::Tabs::TabContentView {
public:
  using DancerCell = Common::GUI::BaseTargetViewer<std::optional<std::pair<std::string, std::shared_ptr<Character>>>>;
  static constexpr const char* TEMPLATE = "CharactersTabContent";
  static constexpr const char* CELL_TEMPLATE = "ProfileCharacterCell";
  static void BuildTemplate(engine::GameObject& root);

  void TabSelected() override {}

  const std::map<const Character*, engine::Ref<DancerCell>>& CharacterViews() const { return characterViews; }

protected:
  void Awake() override;

private:
  engine::Ref<Common::GUI::ViewSpawner> characterViewsSpawner;
  std::map<const Character*, engine::Ref<DancerCell>> characterViews;
};

} // namespace Marivel::MainMenu
