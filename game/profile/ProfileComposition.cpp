/*
 * Registers the profile's templates and opens or closes its panel on a canvas. The panel's
 * template is built from the tab list and a level bar builder, and the tab list refers to page
 * templates by name, so those names must be registered too. Toggle gets its panel from PanelUnder,
 * which reuses the one on the canvas or registers the templates and makes one. The panel itself
 * holds the open or hidden state; nothing is stored here.
 */
#include "game/profile/ProfileComposition.h"

#include "character_menu/experience/ExperienceBar.h"
#include "character_menu/tiles/BuffView.h"
#include "character_menu/tiles/SelectableCharacterView.h"
#include "engine/core/Check.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/layout/MenuLayout.h"
#include "menus/profile/CharactersTabContentView.h"
#include "menus/profile/ImageSelectionPopup.h"
#include "menus/profile/MultiplayerTabContentView.h"
#include "menus/profile/PlayerProfileDialog.h"
#include "menus/profile/ProfileTabContentView.h"
#include "menus/profile/SingleplayerTabContentView.h"
#include "menus/profile/WardrobeTabContentView.h"

namespace Marivel::Game {

namespace Tabs = Scripts::GUI::Tabs;
using namespace Marivel::MainMenu;

namespace {

// The first builder registered under a name stays; a later call with the same name drops its
// builder. This is what lets Register run repeatedly.
void RegisterOnce(const char* name, engine::TemplateRegistry::Builder builder) {
  if (!engine::TemplateRegistry::Has(name)) {
    engine::TemplateRegistry::Register(name, std::move(builder));
  }
}

// Pairs a tab's text key with the name of its page template. Register uses the same TEMPLATE
// constants, so a new page needs an entry here and a registration there.
std::vector<Tabs::TabData> ProfileTabs() {
  return {{"PROFILE_TAB_ACCOUNT", ProfileTabContentView::TEMPLATE},
          {"PROFILE_TAB_SINGLEPLAYER", SingleplayerTabContentView::TEMPLATE},
          {"PROFILE_TAB_MULTIPLAYER", MultiplayerTabContentView::TEMPLATE},
          {"PROFILE_TAB_WARDROBE", WardrobeTabContentView::TEMPLATE},
          {"PROFILE_TAB_DANCERS", CharactersTabContentView::TEMPLATE}};
}

// The level bar of the panel and the account page: the track with its fill, the experience within
// the level over it.
GUI::IExperienceBarView* ExperienceBarOn(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, size);
  engine::Slider* slider = MenuLayout::Bar(rect, MenuColors::Cyan);
  // The text size follows the bar's height: a bar 40 high gets text of size 28.
  engine::Text* value = MenuLayout::Label(MenuLayout::Stretched(*rect->gameObject(), "ExperienceValue"), size.y * 0.7f,
                                          engine::TextAlignment::Center);
  auto* bar = rect->gameObject()->AddComponent<GUI::ExperienceBar>();
  bar->SetHideOnAwake(false);
  bar->SetExperienceSlider(slider);
  bar->SetExperienceValueText(value);
  return bar;
}

} // namespace

void ProfileComposition::Register() {
  ImageSelectionPopup::RegisterTemplate();
  PlayerProfileDialog::RegisterTabButtonTemplate();
  RegisterOnce(ProfileTabContentView::TEMPLATE, [](engine::GameObject& root) {
    // The page takes its booster tile and level bar as functions, so the concrete BuffView and
    // ExperienceBar are chosen here.
    ProfileTabContentView::BuildTemplate(
        root,
        [](engine::GameObject& parent, const std::string& name, engine::Vector2 position)
            -> ProfileTabContentView::BoosterCell* { return BuffView::Build(parent, name, position); },
        &ExperienceBarOn);
  });
  RegisterOnce(SingleplayerTabContentView::TEMPLATE, &SingleplayerTabContentView::BuildTemplate);
  RegisterOnce(MultiplayerTabContentView::TEMPLATE, &MultiplayerTabContentView::BuildTemplate);
  RegisterOnce(WardrobeTabContentView::TEMPLATE, &WardrobeTabContentView::BuildTemplate);
  RegisterOnce(CharactersTabContentView::TEMPLATE, &CharactersTabContentView::BuildTemplate);
  RegisterOnce(CharactersTabContentView::CELL_TEMPLATE, [](engine::GameObject& root) {
    // The spawner finds the viewer on the row's own object.
    SelectableCharacterView::BuildOn(root);
  });
  RegisterOnce(PlayerProfileDialog::TEMPLATE,
               [](engine::GameObject& root) { PlayerProfileDialog::Build(root, ProfileTabs(), &ExperienceBarOn); });
}

PlayerProfileDialog* ProfileComposition::PanelUnder(engine::GameObject& canvas) {
  // The name alone is not enough: an object with this name but no PlayerProfileDialog on it is
  // passed over, and a new panel is made.
  if (engine::GameObject* existing = canvas.FindChild(PlayerProfileDialog::OBJECT_NAME)) {
    if (auto* panel = existing->GetComponent<PlayerProfileDialog>()) {
      return panel;
    }
  }
  // Makes the panel available even if start-up has not registered the templates yet.
  Register();
  engine::GameObject* made = engine::TemplateRegistry::Instantiate(PlayerProfileDialog::TEMPLATE, &canvas);
  CHECK_OR_RETURN(made != nullptr, nullptr);
  // The lookup above searches for this name, so the next call finds this panel instead of making a
  // second one.
  made->SetName(PlayerProfileDialog::OBJECT_NAME);
  return made->GetComponent<PlayerProfileDialog>();
}

PlayerProfileDialog* ProfileComposition::Toggle(engine::GameObject& canvas,
                                                const std::shared_ptr<PlayerAccount>& account) {
  PlayerProfileDialog* panel = PanelUnder(canvas);
  CHECK_OR_RETURN(panel != nullptr, nullptr);
  // The panel's own state decides, so a newly made panel, which starts hidden, is shown by the
  // first press. The account is used only when showing; hiding ignores it.
  if (panel->IsHidden()) {
    panel->Show(account);
  } else {
    panel->Hide();
  }
  return panel;
}

} // namespace Marivel::Game
