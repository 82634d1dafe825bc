/*
 * Lets the player pick one picture address from a grid and hands it to the callback in the
 * dialog's data. BuildTemplate creates the widgets and stores them on the component, Awake
 * attaches the button listeners, and OnInitialize fills the texts and spawns one tile per address.
 * From then on a tile's event writes selectedAddressable, and Confirm passes that string to the
 * callback. The backdrop and the close button go straight to Close, so the callback isn't called
 * on that path.
 */
#include "menus/profile/ImageSelectionPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/IgnoreCaseEqual.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ImageSelectionPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ImageSelectionPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  view->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1240.0f, 900.0f})->gameObject();
  view->titleText = PopupLayout::Label(panel, "Title", {0.0f, 370.0f}, {1000.0f, 90.0f}, 54.0f);
  engine::RectTransform* grid = PopupLayout::Rect(panel, "Images", {0.0f, 10.0f}, {1120.0f, 560.0f});
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize({200.0f, 200.0f});
  layout->SetSpacing({24.0f, 24.0f});
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  view->viewSpawner = grid->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  view->viewSpawner->SetTemplate(ImageSelectionView::TEMPLATE);
  view->viewSpawner->SetTargetTransform(grid);
  view->toggleGroup = grid->gameObject()->AddComponent<engine::ToggleGroup>();
  // The group has to accept having no tile on, because the starting address may match none of the
  // pictures.
  view->toggleGroup->SetAllowSwitchOff(true);
  engine::Text* caption = nullptr;
  view->confirmButton =
      PopupLayout::ButtonWithCaption(panel, "ConfirmButton", {0.0f, -365.0f}, {380.0f, 110.0f}, &caption);
  view->confirmButtonText = caption;
  auto* closeImage = PopupLayout::Rect(panel, "CloseButton", {560.0f, 390.0f}, {84.0f, 84.0f})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
  closeImage->SetSprite("UI/Profile/Close");
  view->closeButton = closeImage->gameObject()->AddComponent<engine::Button>();
  view->closeButton->SetTargetGraphic(closeImage);
}

void ImageSelectionPopup::RegisterTemplate() {
  ImageSelectionView::RegisterTemplate();
  const std::string name =
      std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<ImageSelectionPopup>();
  if (!engine::TemplateRegistry::Has(name)) {
    engine::TemplateRegistry::Register(name, [](engine::GameObject& root) { BuildTemplate(root); });
  }
}

void ImageSelectionPopup::Awake() {
  BaseDialogData::Awake();
  // The listeners hold a Ref and resolve it at click time, so a click that finds no popup does
  // nothing.
  engine::Ref<ImageSelectionPopup> self(this);
  const auto close = [self] {
    if (ImageSelectionPopup* popup = self.Get()) {
      popup->Close();
    }
  };
  if (engine::Button* button = overlayButton.Get()) {
    button->OnClick().AddListener(close);
  }
  if (engine::Button* button = closeButton.Get()) {
    button->OnClick().AddListener(close);
  }
  if (engine::Button* button = confirmButton.Get()) {
    button->OnClick().AddListener([self] {
      if (ImageSelectionPopup* popup = self.Get()) {
        popup->Confirm();
      }
    });
  }
}

void ImageSelectionPopup::OnInitialize() {
  // Set before the tiles are made because the loop below compares against it. It also means that
  // confirming without touching a tile returns the default as it was given, even when no picture
  // has that address.
  selectedAddressable = data.DefaultSelected;
  if (engine::Text* label = titleText.Get()) {
    label->SetText(data.Title);
  }
  if (engine::Text* label = confirmButtonText.Get()) {
    label->SetText(data.ConfirmButtonText);
  }
  // Connections to earlier tiles go first, so a repeated initialization doesn't leave
  // subscriptions to tiles that are no longer listed.
  selections.DisconnectAll();
  imageViews.clear();
  if (Common::GUI::ViewSpawner* spawner = viewSpawner.Get()) {
    imageViews = spawner->Spawn<std::string, ImageSelectionView>(data.ImageAddressables);
  }
  // Tile i belongs to address i. The double bound covers a missing spawner, which leaves
  // imageViews empty, and a spawn that returns fewer tiles than addresses.
  for (std::size_t i = 0; i < imageViews.size() && i < data.ImageAddressables.size(); ++i) {
    ImageSelectionView* tile = imageViews[i];
    if (engine::Toggle* toggle = tile->ImageToggle(); toggle != nullptr && toggleGroup) {
      toggle->SetGroup(toggleGroup.Get());
    }
    selections.Add(
        tile->OnAvatarSelectedEvent.Connect([this](const std::string& address) { OnImageSelected(address); }));
    // The match ignores case, so a default of "ui/a" lights the tile for "UI/A". Group and event
    // are connected before this call, so a change it causes already goes through both.
    tile->SetToggle(IgnoreCaseEqual{}(data.ImageAddressables[i], selectedAddressable));
  }
}

void ImageSelectionPopup::OnImageSelected(const std::string& address) { selectedAddressable = address; }

// Sends the stored address, not the state of the toggles: switching a tile off leaves
// selectedAddressable as it was. Without a callback the dialog can still close.
void ImageSelectionPopup::Confirm() {
  if (data.OnConfirmedCallback) {
    // A copy: the callback may close this dialog.
    const auto callback = data.OnConfirmedCallback;
    callback(selectedAddressable);
  }
  // The callback may already have closed the dialog, so IsClosed is asked again before closing.
  if (data.CloseOnConfirm && !IsClosed()) {
    Close();
  }
}

void ImageSelectionPopup::OnDestroy() {
  // The tile handlers capture a bare this, so they must be disconnected before the popup goes
  // away.
  selections.DisconnectAll();
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get(), confirmButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
