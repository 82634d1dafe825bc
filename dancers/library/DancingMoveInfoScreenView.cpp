/*
 * Fills the page from a move's record and passes its trigger to the preview. A press on back is
 * only re-emitted as BackButtonClicked, which leaves the closing to whoever listens.
 */
#include "dancers/library/DancingMoveInfoScreenView.h"

#include "dancers/library/AnimationScrollView.h"
#include "dancers/library/ICurrencyBar.h"
#include "engine/core/Check.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI::DanceLibrary {

using Localization::LocalizationManager;

void DancingMoveInfoScreenView::Setup(engine::Button* back, ICurrencyBar* currencies, engine::Text* name,
                                      engine::Text* description, AnimationScrollView* preview) {
  backButton = back;
  topBarView = currencies;
  nameText = name;
  descriptionText = description;
  imageScrollView = preview;
}

void DancingMoveInfoScreenView::Show(const DancingMoveInfoRecordPtr& record) {
  BaseTargetViewer::Show(record);
  if (topBarView != nullptr) {
    topBarView->ShowCurrencies({ResourceType::SC, ResourceType::HC});
  }
  if (engine::Button* back = backButton.Get()) {
    // Show runs for each move opened, so old listeners go first; otherwise, after three moves, one
    // press would signal three times.
    back->OnClick().RemoveAllListeners();
    back->OnClick().AddListener([this] { BackButtonClicked.Invoke(); });
  }
  // The back button is wired before this check, so a page given a null record can still signal its
  // closing; the earlier texts and preview stay untouched.
  CHECK_OR_RETURN_VOID(record != nullptr);
  if (engine::Text* name = nameText.Get()) {
    name->SetText(LocalizationManager::GetLocalizedString(record->Name()));
  }
  if (engine::Text* description = descriptionText.Get()) {
    description->SetText(LocalizationManager::GetLocalizedString(record->Description()));
  }
  if (AnimationScrollView* preview = imageScrollView.Get()) {
    preview->Show(record->AnimationTrigger());
  }
}

void DancingMoveInfoScreenView::Hide() {
  if (AnimationScrollView* preview = imageScrollView.Get()) {
    preview->Hide();
  }
  BaseTargetViewer::Hide();
}

} // namespace Marivel::GUI::DanceLibrary
