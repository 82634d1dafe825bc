/*
 * Assembles a dancer tile in code and switches it between a filled and an empty state. Building
 * creates the frame, button, pictures, star row and level pill; Show then stores the pair, wires
 * the tap and either fills the parts or hides them. The stored target drives both the display and
 * the tap, so IsEmpty must hold false before OnInitialize reads it. Hide undoes the wiring and the
 * stars, and destruction goes through it too.
 */
#include "character_menu/tiles/SelectableCharacterView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

namespace Marivel {

namespace {

// Sizes both the star template and the height of the row that holds the copies, so the two stay in
// step.
constexpr float STAR_SIZE = 34.0f;

// Each BuildOn calls this; the check at the top keeps the registration to one, however many tiles
// are built.
void RegisterStarTemplate() {
  if (engine::TemplateRegistry::Has(SelectableCharacterView::STAR_TEMPLATE)) {
    return;
  }
  engine::TemplateRegistry::Register(SelectableCharacterView::STAR_TEMPLATE, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({STAR_SIZE, STAR_SIZE});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite("UI/Tiles/Star");
    image->SetRaycastTarget(false);
  });
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite) {
  auto* image = PopupLayout::Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // The pictures lie over the frame, which is the button's target graphic, so they must not catch
  // the taps meant for it.
  image->SetRaycastTarget(false);
  return image;
}

} // namespace

SelectableCharacterView* SelectableCharacterView::Build(engine::GameObject& parent, const std::string& name,
                                                        engine::Vector2 position) {
  return BuildOn(*PopupLayout::Rect(parent, name, position, SIZE)->gameObject());
}

// Turns an existing object into a tile. A RectTransform already on the root keeps its own size,
// while a newly added one gets SIZE; the child offsets are computed from SIZE in both cases.
SelectableCharacterView* SelectableCharacterView::BuildOn(engine::GameObject& root) {
  RegisterStarTemplate();
  auto* rect = root.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(SIZE);
  }
  auto* frame = rect->gameObject()->AddComponent<engine::Image>();
  frame->SetSprite("UI/Tiles/DancerTile");
  frame->SetType(engine::ImageType::Sliced);
  auto* view = rect->gameObject()->AddComponent<SelectableCharacterView>();
  view->SetObjectToHide(rect->gameObject());
  view->button = rect->gameObject()->AddComponent<engine::Button>();
  view->button->SetTargetGraphic(frame);
  view->avatar = Picture(*rect->gameObject(), "Avatar", {0.0f, 14.0f}, {170.0f, 190.0f}, "");
  view->avatar->SetPreserveAspect(true);
  // The icon's centre offset is (68, 98) for a tile of 200 by 260, which leaves 8 between the
  // 48-wide icon and the tile's right and top edges.
  view->qteImage =
      Picture(*rect->gameObject(), "QTEImage", {SIZE.x / 2.0f - 32.0f, SIZE.y / 2.0f - 32.0f}, {48.0f, 48.0f}, "");
  view->qteImage->SetPreserveAspect(true);
  engine::RectTransform* starsRect =
      PopupLayout::Rect(*rect->gameObject(), "Stars", {-20.0f, SIZE.y / 2.0f - 26.0f}, {130.0f, STAR_SIZE});
  auto* starsLayout = starsRect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  starsLayout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
  starsLayout->SetSpacing(2.0f);
  view->stars = starsRect->gameObject()->AddComponent<Common::GUI::SceneObjectSpawner>();
  view->stars->SetTemplate(STAR_TEMPLATE);
  view->stars->SetHideOnAwake(false);
  engine::Image* levelBack =
      Picture(*rect->gameObject(), "LevelGroup", {0.0f, -SIZE.y / 2.0f + 28.0f}, {150.0f, 44.0f}, "UI/Tiles/LevelPill");
  levelBack->SetType(engine::ImageType::Sliced);
  view->levelGroup = levelBack->gameObject();
  view->levelText = PopupLayout::Label(*levelBack->gameObject(), "LevelText", {0.0f, 0.0f}, {140.0f, 40.0f}, 30.0f);
  return view;
}

// Counts the spawned stars that still exist and are active, since the spawner's list can hold
// others. A missing or hidden spawner gives 0.
int SelectableCharacterView::ShownStars() const {
  int shown = 0;
  Common::GUI::SceneObjectSpawner* spawner = stars.Get();
  if (spawner != nullptr && spawner->IsShown()) {
    for (const auto& star : spawner->SpawnedObjects()) {
      shown += star && star->ActiveSelf() ? 1 : 0;
    }
  }
  return shown;
}

void SelectableCharacterView::Show(const std::optional<OwnedCharacter>& pair) {
  BaseTargetViewer::Show(pair);
  if (engine::Button* tile = button.Get()) {
    // Replacing the listeners, not adding one, keeps a single tap from raising the event several
    // times after repeated Show calls.
    EventCallbackExtensions::ReplaceListeners(tile->OnClick(), [this] { OnTileClicked(); });
    // This also ends an earlier ToggleActivate(false): the lock lasts only until the next Show.
    tile->SetInteractable(true);
  }
  ToggleEmpty(IsEmpty());
  if (IsEmpty()) {
    // A free slot takes no taps.
    if (engine::Button* tile = button.Get()) {
      tile->OnClick().RemoveAllListeners();
    }
    if (Common::GUI::SceneObjectSpawner* spawner = stars.Get()) {
      spawner->Hide();
    }
    return;
  }
  OnInitialize();
}

void SelectableCharacterView::Hide() {
  if (engine::Button* tile = button.Get()) {
    // The listener captures this, so it must go before the tile is hidden or destroyed.
    tile->OnClick().RemoveAllListeners();
  }
  if (Common::GUI::SceneObjectSpawner* spawner = stars.Get()) {
    spawner->Hide();
  }
  BaseTargetViewer::Hide();
}

void SelectableCharacterView::ToggleActivate(bool active) {
  if (engine::Button* tile = button.Get()) {
    tile->SetInteractable(active);
  }
}

void SelectableCharacterView::OnDestroy() {
  Hide();
  BaseTargetViewer::OnDestroy();
}

// For a filled tile the previous stars are hidden here, before OnInitialize shows the new number;
// for an empty one Show hides them itself. The frame is not in the list below, so it stays visible
// on a free slot.
void SelectableCharacterView::ToggleEmpty(bool empty) {
  if (!empty) {
    if (Common::GUI::SceneObjectSpawner* spawner = stars.Get()) {
      spawner->Hide();
    }
  }
  for (engine::GameObject* part :
       {levelText ? levelText->gameObject() : nullptr, avatar ? avatar->gameObject() : nullptr, levelGroup.Get(),
        qteImage ? qteImage->gameObject() : nullptr}) {
    if (part != nullptr) {
      part->SetActive(!empty);
    }
  }
}

// Needs a filled target, as it dereferences the dancer unchecked; Show returns early for an empty
// one. Portrait and rarity come from the catalog data, family icon and level from the dancer
// itself, so a dancer without a record still shows the latter two, with no stars.
void SelectableCharacterView::OnInitialize() {
  const std::shared_ptr<Character>& character = target->second;
  const std::shared_ptr<CharacterInventoryItem> record = character->GetCharacterRecord();
  const CharacterItemJson* data = record != nullptr ? record->CustomData() : nullptr;
  // Pictures are named by their keys; the front end draws them from the art.
  if (engine::Image* portrait = avatar.Get()) {
    portrait->SetSprite(data != nullptr ? data->PortraitAddressable : "");
  }
  if (Common::GUI::SceneObjectSpawner* spawner = stars.Get()) {
    spawner->Show(data != nullptr ? data->Rarity : 0);
  }
  // The family icons live under QTE/ beside the marker art.
  if (engine::Image* family = qteImage.Get()) {
    family->SetSprite("QTE/" + character->GetQTEImageAddressable());
  }
  if (engine::Text* label = levelText.Get()) {
    label->SetText("LV.<b>" + std::to_string(character->ExperienceModel.Level) + "</b>");
  }
}

void SelectableCharacterView::OnTileClicked() {
  if (IsEmpty() || !OnCharacterSelectedEvent.HasHandlers()) {
    return;
  }
  // Copies: a handler may show another pair on this tile.
  const OwnedCharacter pair = *target;
  OnCharacterSelectedEvent.Invoke(pair.first, pair.second);
}

} // namespace Marivel
