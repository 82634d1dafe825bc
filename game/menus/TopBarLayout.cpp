/*
 * Builds the bar shown along the top of menu screens and registers the templates for the amounts
 * on it. Build creates the fixed parts and connects them to a TopBarView, while currencies and
 * energies are left as two empty rows whose spawners know their template by name.
 * RegisterTemplates therefore has to run before those rows are filled.
 */
#include "game/menus/TopBarLayout.h"

#include "character_menu/experience/ExperienceBar.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/CurrencyView.h"
#include "foundation/widgets/EnergyView.h"
#include "menus/layout/MenuLayout.h"
#include "menus/topbar/BarView.h"
#include "menus/topbar/TopBarView.h"

namespace Marivel::Game {

namespace {

// Shared builder for currency and energy amounts; TView is the component that ends up on the root
// and receives the icon and the text. The text rect follows the width: with positions as centres,
// its left edge stays at 88, just past the icon's 83, and its right edge is 22 short of the end.
// For width 230 the centre is 148 and the size 120, so it covers 88 to 208.
template <typename TView>
void AmountView(engine::GameObject& root, float width) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({width, 90.0f});
  MenuLayout::Panel(MenuLayout::Stretched(root, "Back"));
  engine::Image* icon =
      MenuLayout::Image(MenuLayout::Rect(root, "Icon", {0.0f, 0.5f}, {48.0f, 0.0f}, {70.0f, 70.0f}), "SC");
  icon->SetPreserveAspect(true);
  engine::Text* amount = MenuLayout::Label(
      MenuLayout::Rect(root, "Amount", {0.0f, 0.5f}, {48.0f + (width - 30.0f) / 2.0f, 0.0f}, {width - 110.0f, 60.0f}),
      36.0f, engine::TextAlignment::Center);
  auto* view = root.AddComponent<TView>();
  view->SetIcon(icon);
  view->SetAmountText(amount);
}

// Makes an empty row whose spawner adds views to the row itself. Right alignment keeps a short row
// against its right end.
Common::GUI::ViewSpawner* AmountRow(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    float width, const char* viewTemplate) {
  engine::RectTransform* rect = MenuLayout::Rect(parent, name, {1.0f, 0.5f}, position, {width, 100.0f});
  auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(16.0f);
  layout->SetChildAlignment(engine::TextAnchor::MiddleRight);
  auto* spawner = rect->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(rect);
  spawner->SetTemplate(viewTemplate);
  return spawner;
}

} // namespace

// The registry's builder takes just the root, so the view type and width are fixed inside a lambda
// for each template.
void TopBarLayout::RegisterTemplates() {
  engine::TemplateRegistry::Register(CURRENCY_VIEW,
                                     [](engine::GameObject& root) { AmountView<GUI::CurrencyView>(root, 230.0f); });
  engine::TemplateRegistry::Register(ENERGY_VIEW,
                                     [](engine::GameObject& root) { AmountView<GUI::EnergyView>(root, 250.0f); });
}

GUI::TopBarView* TopBarLayout::Build(engine::GameObject& parent) {
  engine::RectTransform* bar = engine::GameObject::Create("TopBar", &parent)->AddComponent<engine::RectTransform>();
  // Stretched across the parent's top edge with the pivot there too, so the bar hangs down by
  // HEIGHT whatever the parent's width.
  bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  bar->SetPivot({0.5f, 1.0f});
  bar->SetSizeDelta({0.0f, HEIGHT});
  bar->SetAnchoredPosition({0.0f, 0.0f});
  engine::GameObject& root = *bar->gameObject();
  MenuLayout::Image(MenuLayout::Stretched(root, "Strip"), "Menus/TopBar")->SetType(engine::ImageType::Sliced);

  // The player bar: avatar, name and level.
  engine::RectTransform* playerRect =
      MenuLayout::Rect(root, "PlayerBar", {0.0f, 0.5f}, {300.0f, 0.0f}, {560.0f, 126.0f});
  engine::GameObject& player = *playerRect->gameObject();
  engine::Image* back = MenuLayout::Panel(MenuLayout::Stretched(player, "Back"));
  auto* button = player.AddComponent<engine::Button>();
  // The button sits on the player object, which has no image of its own, so the back panel serves
  // as its graphic.
  button->SetTargetGraphic(back);
  MenuLayout::Image(MenuLayout::Rect(player, "AvatarFrame", {0.0f, 0.5f}, {68.0f, 0.0f}, {112.0f, 112.0f}),
                    "Menus/AvatarFrame");
  // Shares the frame's centre and is 20 smaller, which leaves a 10-unit rim of the frame visible
  // around it.
  engine::Image* avatar = MenuLayout::Image(
      MenuLayout::Rect(player, "Avatar", {0.0f, 0.5f}, {68.0f, 0.0f}, {92.0f, 92.0f}), "Menus/AvatarPlaceholder");
  avatar->SetPreserveAspect(true);
  engine::Text* name =
      MenuLayout::Label(MenuLayout::Rect(player, "PlayerName", {0.0f, 0.5f}, {300.0f, 24.0f}, {340.0f, 56.0f}), 40.0f,
                        engine::TextAlignment::Left);
  engine::RectTransform* expRect =
      MenuLayout::Rect(player, "ExperienceBar", {0.0f, 0.5f}, {270.0f, -30.0f}, {280.0f, 26.0f});
  engine::Slider* slider = MenuLayout::Bar(expRect, MenuColors::Cyan);
  engine::Text* level =
      MenuLayout::Label(MenuLayout::Rect(player, "Level", {0.0f, 0.5f}, {480.0f, -30.0f}, {120.0f, 44.0f}), 32.0f,
                        engine::TextAlignment::Center, MenuColors::Gold);
  auto* experience = expRect->gameObject()->AddComponent<GUI::ExperienceBar>();
  experience->SetExperienceSlider(slider);
  experience->SetCurrentLevelText(level);
  auto* barView = player.AddComponent<GUI::BarView>();
  barView->SetPlayerNameText(name);
  barView->SetAvatarImage(avatar);
  barView->SetButton(button);
  barView->SetExperienceBar(experience);

  engine::Text* title =
      MenuLayout::Label(MenuLayout::Rect(root, "SceneName", {0.5f, 0.5f}, {-90.0f, 10.0f}, {560.0f, 80.0f}), 52.0f,
                        engine::TextAlignment::Center, MenuColors::Pink);
  engine::Text* second =
      MenuLayout::Label(MenuLayout::Rect(root, "SecondLabel", {0.5f, 0.5f}, {-90.0f, -44.0f}, {560.0f, 40.0f}), 30.0f,
                        engine::TextAlignment::Center, MenuColors::Dim);

  // Both rows are measured from the right edge. With positions as centres, energies cover -1260 to
  // -720, currencies -700 to -100, and the plus button -90 to -10. Two energy views need 2 * 250 +
  // 16 = 516 of their 540, and two currency views 476 of their 600; a third would not fit in
  // either row.
  Common::GUI::ViewSpawner* energies = AmountRow(root, "Energies", {-990.0f, 0.0f}, 540.0f, ENERGY_VIEW);
  Common::GUI::ViewSpawner* currencies = AmountRow(root, "Currencies", {-400.0f, 0.0f}, 600.0f, CURRENCY_VIEW);
  engine::Text* plusCaption = nullptr;
  engine::Button* plus =
      MenuLayout::Button(root, "PlusButton", {1.0f, 0.5f}, {-50.0f, 0.0f}, {80.0f, 80.0f}, "", &plusCaption, 48.0f);
  // The sign is written straight to the caption that Button returned through its pointer, so it is
  // not looked up as a localized text.
  plusCaption->SetText("+");

  auto* view = root.AddComponent<GUI::TopBarView>();
  view->SetBarView(barView);
  view->SetCurrencyViewsSpawner(currencies);
  view->SetEnergyViewsSpawner(energies);
  view->SetPlusButton(plus);
  view->SetSceneNameText(title);
  view->SetSecondLabelText(second);
  return view;
}

} // namespace Marivel::Game
