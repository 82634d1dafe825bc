/*
 * Builds and runs a popup that lists drop chances in a fixed pool of rows. BuildTemplate creates
 * the widgets and stores references to them on the component; OnInitialize then fills the rows
 * from the dialog's data, wires both closing buttons and starts the reveal. Awake makes the whole
 * popup transparent, and the routine started by OnInitialize makes it opaque one frame later.
 */
#include "menus/market/ItemsProbabilitiesPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ItemsProbabilitiesPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ItemsProbabilitiesPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  view->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  view->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {1300.0f, 1030.0f})->gameObject();
  engine::Text* title = PopupLayout::Label(panel, "Title", {0.0f, 445.0f}, {1100.0f, 80.0f}, 50.0f);
  title->SetText(Localization::LocalizationManager::GetLocalizedString("MARKET_PROBABILITIES_TITLE"));
  for (int i = 0; i < ROWS; ++i) {
    // Rows are centred 88 apart and are 84 high, which leaves a gap of 4: row 0 sits at y 345, row
    // 1 at 257 and row 8, the last, at -359.
    const float y = 345.0f - 88.0f * static_cast<float>(i);
    engine::GameObject& line =
        *PopupLayout::Rect(panel, "ItemDropProbabilityView_" + std::to_string(i), {0.0f, y}, {1180.0f, 84.0f})
             ->gameObject();
    auto* row = line.AddComponent<ItemDropProbabilityView>();
    auto* icon =
        PopupLayout::Rect(line, "Icon", {-530.0f, 0.0f}, {76.0f, 76.0f})->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    row->SetIcon(icon);
    row->SetNameLabel(PopupLayout::Label(line, "Name", {-300.0f, 0.0f}, {340.0f, 60.0f}, 34.0f));
    row->SetDescriptionLabel(PopupLayout::Label(line, "Description", {150.0f, 0.0f}, {520.0f, 80.0f}, 24.0f));
    row->SetProbabilityLabel(PopupLayout::Label(line, "Probability", {500.0f, 0.0f}, {170.0f, 60.0f}, 36.0f));
    view->rows.push_back(row);
  }
  engine::Text* caption = nullptr;
  view->closeButton = PopupLayout::ButtonWithCaption(panel, "CloseButton", {0.0f, -445.0f}, {340.0f, 96.0f}, &caption);
  // The caption stays null if the button was made without one; the button then simply shows no
  // text.
  if (caption != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString("RECEIVED_ITEMS_POPUP_OK"));
  }
}

void ItemsProbabilitiesPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<ItemsProbabilitiesPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void ItemsProbabilitiesPopup::Awake() {
  BaseDialogData::Awake();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(0.0f);
  }
}

// Each row is either shown with its entry or hidden, so with 4 entries rows 0 to 3 are filled and
// the other five hidden.
void ItemsProbabilitiesPopup::OnInitialize() {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ItemDropProbabilityView* row = rows[i].Get();
    if (row == nullptr) {
      continue;
    }
    if (i < data.size()) {
      row->Show(data[i]);
    } else {
      row->Hide();
    }
  }
  // Entries beyond the pool are dropped with a warning: 12 entries for 9 rows log 3 as not listed.
  if (data.size() > rows.size()) {
    engine::Debug::LogWarning("ItemsProbabilitiesPopup: " + std::to_string(data.size() - rows.size()) +
                              " more items than rows are not listed");
  }
  engine::Ref<ItemsProbabilitiesPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      // Clearing first keeps a single close handler per button if the popup is initialised again.
      // The handler holds a Ref rather than a bare pointer, so a click after the popup is gone
      // does nothing.
      button->OnClick().RemoveAllListeners();
      button->OnClick().AddListener([self] {
        if (ItemsProbabilitiesPopup* popup = self.Get()) popup->Close();
      });
    }
  }
  // Stops a reveal still pending from an earlier initialisation, so that only one routine sets the
  // alpha.
  StopRoutine(appear);
  appear = StartRoutine(ShowNextFrame());
}

int ItemsProbabilitiesPopup::ShownRows() const {
  int shown = 0;
  for (const auto& row : rows) {
    if (row && row->gameObject()->ActiveSelf()) ++shown;
  }
  return shown;
}

const engine::Text* ItemsProbabilitiesPopup::ProbabilityLabel(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    return nullptr;
  }
  // A valid index can still give null, when the row's object no longer exists.
  const ItemDropProbabilityView* view = rows[static_cast<std::size_t>(row)].Get();
  return view != nullptr ? view->ProbabilityLabel() : nullptr;
}

engine::Routine ItemsProbabilitiesPopup::ShowNextFrame() {
  co_await engine::NextFrame{};
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1.0f);
  }
}

void ItemsProbabilitiesPopup::OnDestroy() {
  StopRoutine(appear);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel
