/*
 * Declares a profile tab page that receives its account as a std::any and shows figures computed
 * from it in text labels. BuildTemplate makes the page and its labels, and Show, Hide and
 * TabSelected extend the base tab's behaviour.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/profile/ProfilePageTutorial.h"

#include <any>
#include <memory>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::MainMenu {

// The story statistics: chapters completed, levels passed, times danced and levels per rating.
class SingleplayerTabContentView : public Scripts::GUI::Tabs::TabContentView {
public:
  static constexpr const char* TEMPLATE = "SingleplayerTabContent";
  static void BuildTemplate(engine::GameObject& root);

  // The value has to contain a std::shared_ptr<PlayerAccount>, since the cast to that type is
  // exact.
  void Show(const std::any& value) override;
  void Hide() override;
  void TabSelected() override;

  engine::Text* ChaptersText() const { return chaptersText.Get(); }
  engine::Text* LevelsText() const { return levelsText.Get(); }
  engine::Text* TotalText() const { return totalText.Get(); }
  engine::Text* RatingText(int index) const;

private:
  engine::Ref<engine::Text> chaptersText, levelsText, totalText, sText, aText, bText, cText;
  ProfilePageTutorial tutorial{29, 30};
};

} // namespace Marivel::MainMenu
