/*
 * Builds and fills a staff card that serves both as a spawned template and as the card inside an
 * equipment slot. BuildOn creates the pieces, scaled to the requested size, and stores them in the
 * view. Show fills them from two sources: the catalogue record gives the pictures, and the saved
 * member gives level and rarity. A click is passed on with the member shown at that moment.
 */
#include "character_menu/equipment/PersonnelView.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/common/EnumNames.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

namespace {
constexpr engine::Vector2 CARD_SIZE{220.0f, 260.0f};
} // namespace

void PersonnelView::RegisterTemplate() {
  // Spawned cards use the full 220 by 260 size, for which the scale in BuildOn is 1.
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(CARD_SIZE);
    BuildOn(root, CARD_SIZE);
  });
}

PersonnelView* PersonnelView::BuildOn(engine::GameObject& root, engine::Vector2 size) {
  // An Image already on the root is reused, and it keeps its sprite if it has one; the default
  // tile is set only on an empty frame.
  auto* frame = root.GetComponent<engine::Image>() != nullptr ? root.GetComponent<engine::Image>()
                                                              : root.AddComponent<engine::Image>();
  if (frame->Sprite().empty()) {
    frame->SetSprite("UI/Tiles/DancerTile");
    frame->SetType(engine::ImageType::Sliced);
  }
  auto* view = root.AddComponent<PersonnelView>();
  view->SetHideOnAwake(false);
  view->button = root.AddComponent<engine::Button>();
  view->button->SetTargetGraphic(frame);
  engine::GameObject& visuals = *Layout::Rect(root, "PersonnelVisuals", {0.0f, 0.0f}, size)->gameObject();
  view->personnelVisuals = &visuals;
  // Offsets and sizes are written for a card 260 high and scaled by height alone. A slot card of
  // 170 by 200 gives s = 0.77, so its 150 wide icon becomes about 115.
  const float s = size.y / 260.0f;
  view->icon = Layout::Picture(visuals, "Icon", {0.0f, 15.0f * s}, {150.0f * s, 150.0f * s}, "");
  view->personnelTypeImage = Layout::Picture(
      visuals, "PersonnelType", {-size.x / 2.0f + 30.0f * s, size.y / 2.0f - 30.0f * s}, {42.0f * s, 42.0f * s}, "");
  view->qteModeImage = Layout::Picture(visuals, "QTEMode", {size.x / 2.0f - 30.0f * s, size.y / 2.0f - 30.0f * s},
                                       {42.0f * s, 42.0f * s}, "");
  engine::Image* pill = Layout::Picture(visuals, "LevelGroup", {0.0f, -size.y / 2.0f + 58.0f * s},
                                        {90.0f * s, 38.0f * s}, "UI/Tiles/LevelPill");
  pill->SetType(engine::ImageType::Sliced);
  pill->SetPreserveAspect(false);
  view->levelText = Layout::Label(*pill->gameObject(), "Level", {0.0f, 0.0f}, {80.0f * s, 34.0f * s}, 26.0f * s);
  // Stars sit 24 apart around the centre, at x = -48, -24, 0, 24 and 48 before scaling.
  for (int i = 0; i < MAX_STARS; ++i) {
    view->stars.emplace_back(Layout::Picture(visuals, "Star" + std::to_string(i),
                                             {(-48.0f + 24.0f * static_cast<float>(i)) * s, -size.y / 2.0f + 20.0f * s},
                                             {22.0f * s, 22.0f * s}, "UI/Tiles/Star")
                                 ->gameObject());
  }
  return view;
}

void PersonnelView::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Button* shown = button.Get()) {
    // Target() is read at the click and not when the listener is added, so one listener serves
    // each later Show.
    shown->OnClick().AddListener([this] { OnClickedEvent.Invoke(Target()); });
  }
}

// Accepts null, which leaves empty pictures, an empty level and no stars. A member without a
// catalogue record still shows its level and stars.
void PersonnelView::Show(const std::shared_ptr<PersonnelSaveData>& personnel) {
  BaseTargetViewer::Show(personnel);
  // A slot may have switched the visuals off while it was free, so they are turned on again here.
  SetPersonnelVisualsEnabled(true);
  const auto record = personnel != nullptr ? personnel->ItemRecord() : nullptr;
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(data != nullptr ? data->IconAddressable : std::string());
  }
  if (engine::Image* image = personnelTypeImage.Get()) {
    image->SetSprite(data != nullptr ? "Icons/StaffSlots/" + Common::EnumName(data->PersonnelType) : std::string());
  }
  if (engine::Image* image = qteModeImage.Get()) {
    image->SetSprite(data != nullptr ? "QTE/" + Common::EnumName(data->QTEType) : std::string());
  }
  if (engine::Text* level = levelText.Get()) {
    level->SetText(personnel != nullptr ? std::to_string(personnel->ExperienceModel.Level) : std::string());
  }
  const int rarity = personnel != nullptr ? personnel->ExperienceModel.Rarity : 0;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (engine::GameObject* star = stars[i].Get()) {
      // Rarity 3 lights stars 0, 1 and 2. Values above MAX_STARS light all five, and zero or less
      // lights none.
      star->SetActive(i < rarity);
    }
  }
}

void PersonnelView::SetPersonnelVisualsEnabled(bool enabled) {
  if (engine::GameObject* visuals = personnelVisuals.Get()) {
    visuals->SetActive(enabled);
  }
}

void PersonnelView::Hide() { BaseTargetViewer::Hide(); }

void PersonnelView::OnDestroy() {
  if (engine::Button* shown = button.Get()) {
    // The listener captures this, so it must not outlive the view.
    shown->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel
