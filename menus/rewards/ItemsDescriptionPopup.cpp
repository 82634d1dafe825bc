/*
 * Builds and runs a popup that lists catalog items. RegisterTemplate stores the builder under the
 * dialog's path; Awake makes the popup transparent, OnInitialize fills it from data, and a routine
 * reveals it one frame later. Row views are kept between initialisations and hidden when they are
 * not needed.
 */
#include "menus/rewards/ItemsDescriptionPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ItemsDescriptionPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ItemsDescriptionPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  view->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  view->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1240.0f, 960.0f})->gameObject();
  view->titleText = PopupLayout::Label(panel, "Title", {0.0f, 400.0f}, {1100.0f, 80.0f}, 48.0f);
  view->list = PopupLayout::Rect(panel, "Items", {0.0f, 0.0f}, {1100.0f, 700.0f})->gameObject();
  // Filled in by ButtonWithCaption through the pointer, hence the null check before the text is
  // set.
  engine::Text* caption = nullptr;
  view->okButton = PopupLayout::ButtonWithCaption(panel, "OkButton", {0.0f, -400.0f}, {360.0f, 100.0f}, &caption);
  if (caption != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString("RECEIVED_ITEMS_POPUP_OK"));
  }
}

// The key joins DialogManager's path and class name for this type, so it follows them if they
// change.
void ItemsDescriptionPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<ItemsDescriptionPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void ItemsDescriptionPopup::Awake() {
  BaseDialogData::Awake();
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

void ItemsDescriptionPopup::OnInitialize() {
  if (engine::Text* title = titleText.Get()) title->SetText(data.Title);
  // The button handlers hold this reference instead of this, so a press after the popup is gone
  // does nothing.
  engine::Ref<ItemsDescriptionPopup> self(this);
  if (engine::Button* ok = okButton.Get()) {
    // Earlier listeners are dropped first; otherwise a second initialisation would run the action
    // twice on one press.
    ok->OnClick().RemoveAllListeners();
    ok->OnClick().AddListener([self] {
      ItemsDescriptionPopup* popup = self.Get();
      if (popup == nullptr) return;
      // Copied before the call, because the action may destroy the popup and its data with it. For
      // the same reason the popup is looked up again before Close.
      const auto action = popup->data.OkClickAction;
      if (action) action();
      if (ItemsDescriptionPopup* still = self.Get()) still->Close();
    });
  }
  if (engine::Button* overlay = overlayButton.Get()) {
    overlay->OnClick().RemoveAllListeners();
    overlay->OnClick().AddListener([self] {
      if (ItemsDescriptionPopup* popup = self.Get()) popup->Close();
    });
  }
  if (engine::GameObject* parent = list.Get()) {
    // Ids beyond ROWS are not shown: 7 ids give 5 rows.
    const std::size_t shown = std::min<std::size_t>(data.ItemsIds.size(), ROWS);
    for (std::size_t i = 0; i < shown; ++i) {
      if (i >= views.size()) {
        // Rows go downwards in steps of 140: row 0 lies at 280, row 4 at -280.
        views.emplace_back(ItemDescriptionView::Build(*parent, "ItemDescriptionView_" + std::to_string(i),
                                                      {0.0f, 280.0f - 140.0f * static_cast<float>(i)}));
      }
      views[i]->Show(data.ItemsIds[i]);
    }
    // If the last call showed 4 items and this one shows 2, rows 2 and 3 are hidden, not
    // destroyed.
    for (std::size_t i = shown; i < views.size(); ++i) views[i]->Hide();
  }
  // A reveal still waiting from an earlier initialisation is replaced, so one routine runs at a
  // time.
  StopRoutine(appear);
  appear = StartRoutine(ShowNextFrame());
}

// Skips rows that were hidden because the current data has fewer items.
std::vector<ItemDescriptionView*> ItemsDescriptionPopup::Views() const {
  std::vector<ItemDescriptionView*> shown;
  for (const auto& view : views) {
    if (view && view->gameObject()->ActiveSelf()) shown.push_back(view.Get());
  }
  return shown;
}

engine::Routine ItemsDescriptionPopup::ShowNextFrame() {
  co_await engine::NextFrame{};
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
}

// Stops a reveal that has not run yet and detaches the handlers from both buttons.
void ItemsDescriptionPopup::OnDestroy() {
  StopRoutine(appear);
  if (engine::Button* ok = okButton.Get()) ok->OnClick().RemoveAllListeners();
  if (engine::Button* overlay = overlayButton.Get()) overlay->OnClick().RemoveAllListeners();
}

} // namespace Marivel
