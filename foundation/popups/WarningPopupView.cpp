/*
 * Builds the warning popup's objects and ties its buttons to the record it shows. BuildTemplate
 * lays out the parts and stores references to them; OnInitialize later fills in the texts and adds
 * the click listeners, and OnDestroy removes those listeners by their ids. The overlay and the
 * cancel button share one handler.
 */
#include "foundation/popups/WarningPopupView.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

using Localization::LocalizationManager;

void WarningPopupView::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<WarningPopupView>();
  engine::Image* dim = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  view->overlay = dim->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 520.0f})->gameObject();
  view->titleText = PopupLayout::Label(panel, "Title", {0.0f, 190.0f}, {820.0f, 80.0f}, 54.0f);
  view->message = PopupLayout::Label(panel, "Message", {0.0f, 30.0f}, {820.0f, 220.0f}, 40.0f);
  engine::Text* okCaption = nullptr;
  engine::Text* cancelCaption = nullptr;
  view->cancelButton =
      PopupLayout::ButtonWithCaption(panel, "CancelButton", {-205.0f, -180.0f}, {380.0f, 110.0f}, &cancelCaption);
  // The two buttons are 380 wide and their offsets lie 410 apart (-205 and 205), which leaves a
  // gap of 30 between them.
  view->okButton = PopupLayout::ButtonWithCaption(panel, "OkButton", {205.0f, -180.0f}, {380.0f, 110.0f}, &okCaption);
  view->okButtonText = okCaption;
  view->cancelButtonText = cancelCaption;
}

void WarningPopupView::OnInitialize() {
  if (titleText) {
    titleText->SetText(data.Title());
  }
  if (message) {
    message->SetText(data.Text());
  }
  if (okButtonText) {
    okButtonText->SetText(data.OkText().empty()
                              ? LocalizationManager::GetLocalizedString("QUALIFICATIONUPPOPUP_OKBUTTONTEXT")
                              : data.OkText());
  }
  if (cancelButtonText) {
    cancelButtonText->SetText(data.CancelText().empty()
                                  ? LocalizationManager::GetLocalizedString("INPUT_FIELD_POPUP_CANCEL")
                                  : data.CancelText());
  }
  if (overlay) {
    overlayListener = overlay->OnClick().AddListener([this] { OnCancel(); });
  }
  if (okButton) {
    okListener = okButton->OnClick().AddListener([this] { OnOk(); });
  }
  if (cancelButton) {
    cancelListener = cancelButton->OnClick().AddListener([this] { OnCancel(); });
  }
}

void WarningPopupView::OnOk() {
  // The action runs before the popup closes. With AutoClose off the popup stays open, so a second
  // press runs the action again.
  if (data.OkAction()) {
    data.OkAction()();
  }
  if (data.AutoClose()) {
    Close();
  }
}

void WarningPopupView::OnCancel() {
  // This flag covers both callers of the handler: when it is false, neither the overlay nor the
  // cancel button runs an action or closes the popup.
  if (!data.CanCloseByOverlay()) {
    return;
  }
  // At most one action runs: cancel when it is set, otherwise OK, so a warning with only an OK
  // action still reports its dismissal. AutoClose has no say here.
  if (data.CancelAction()) {
    data.CancelAction()();
  } else if (data.OkAction()) {
    data.OkAction()();
  }
  Close();
}

void WarningPopupView::OnDestroy() {
  if (overlay) {
    overlay->OnClick().RemoveListener(overlayListener);
  }
  if (okButton) {
    okButton->OnClick().RemoveListener(okListener);
  }
  if (cancelButton) {
    cancelButton->OnClick().RemoveListener(cancelListener);
  }
}

} // namespace Marivel
