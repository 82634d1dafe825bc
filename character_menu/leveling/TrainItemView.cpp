/*
 * Draws one training item as a tile and turns its buttons into changes of the model. The buttons
 * write only to the model, whose change event calls Refresh to read the numbers back into the
 * labels, so a change made elsewhere shows up in the same way. Show ties the tile to a model, and
 * Hide cuts both the event and the buttons again.
 */
#include "character_menu/leveling/TrainItemView.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "progression/catalog/ItemsCatalog.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

void TrainItemView::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 330.0f});
    auto* view = root.AddComponent<TrainItemView>();
    // The background repeats the root's 300 by 330, so the two sizes have to change together.
    Layout::Panel(root, "Back", {0.0f, 0.0f}, {300.0f, 330.0f});
    view->itemImage = Layout::Picture(root, "Icon", {0.0f, 60.0f}, {150.0f, 150.0f}, "TrainDrink");
    view->nameText = Layout::Label(root, "Name", {0.0f, 140.0f}, {270.0f, 40.0f}, 26.0f);
    view->maxAmountText = Layout::Label(root, "Held", {80.0f, -10.0f}, {120.0f, 40.0f}, 26.0f);
    // Refresh writes bold and size tags into this label, which would show as plain text without
    // this.
    view->maxAmountText->SetRichText(true);
    view->selectedAmountText = Layout::Label(root, "Selected", {0.0f, -75.0f}, {90.0f, 56.0f}, 40.0f);
    // One caption pointer serves all three buttons. Each Button call overwrites it, so a caption
    // has to be set before the next button is made.
    engine::Text* caption = nullptr;
    view->decreaseButton = Layout::Button(root, "Decrease", {-95.0f, -75.0f}, {80.0f, 64.0f}, &caption);
    caption->SetText("-");
    view->increaseButton = Layout::Button(root, "Increase", {95.0f, -75.0f}, {80.0f, 64.0f}, &caption);
    caption->SetText("+");
    view->maximumButton = Layout::Button(root, "Maximum", {0.0f, -135.0f}, {200.0f, 50.0f}, &caption);
    caption->SetText("MAX");
  });
}

void TrainItemView::Show(const std::shared_ptr<TrainItemModel>& model) {
  BaseTargetViewer::Show(model);
  // The previous connection goes first, so a tile given another model, or none, stops following
  // the old one.
  modelChanged = {};
  if (model == nullptr) {
    return;
  }
  if (engine::Text* name = nameText.Get()) {
    // An item the catalog does not know is labelled with its raw id.
    const auto item = ItemsCatalog::GetItemById(model->ItemId);
    name->SetText(item != nullptr ? item->LocalizedDisplayName() : model->ItemId);
  }
  modelChanged = model->OnSelectedAmountChangedEvent.Connect([this] { Refresh(); });
  // The click handlers hold the model weakly: a button does not keep it alive, and a click after
  // it is gone does nothing.
  std::weak_ptr<TrainItemModel> weak = model;
  if (engine::Button* button = decreaseButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [weak] {
      if (auto shown = weak.lock()) shown->DecreaseAmount();
    });
  }
  if (engine::Button* button = increaseButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [weak] {
      if (auto shown = weak.lock()) shown->IncreaseAmount();
    });
  }
  if (engine::Button* button = maximumButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [weak] {
      if (auto shown = weak.lock()) shown->MaximizeAmount();
    });
  }
  if (engine::Image* image = itemImage.Get(); image != nullptr && !model->AddressableString.empty()) {
    image->SetSprite(model->AddressableString);
  }
  // The event fires only on a change, so the first numbers have to be drawn here.
  Refresh();
}

void TrainItemView::Refresh() {
  const auto& model = Target();
  if (model == nullptr) {
    return;
  }
  if (engine::Text* held = maxAmountText.Get()) {
    // For 12 held items this shows "x 12" with the number in bold and 7 larger than the rest.
    held->SetText("x <b><size=+7>" + std::to_string(model->MaxAmount) + "</size></b>");
  }
  if (engine::Text* selected = selectedAmountText.Get()) {
    selected->SetText(std::to_string(model->SelectedAmount()));
  }
}

void TrainItemView::Hide() {
  // Disconnected before the base class hides the tile, so later model changes no longer redraw it.
  modelChanged = {};
  for (const auto& button : {decreaseButton, increaseButton, maximumButton}) {
    if (engine::Button* shown = button.Get()) {
      shown->OnClick().RemoveAllListeners();
    }
  }
  BaseTargetViewer::Hide();
}

} // namespace Marivel
