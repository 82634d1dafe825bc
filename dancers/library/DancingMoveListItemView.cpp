/*
 * Binds one record to a thumbnail, a label and a button, and turns a press into ButtonClicked
 * carrying that record.
 */
#include "dancers/library/DancingMoveListItemView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI::DanceLibrary {

void DancingMoveListItemView::Setup(engine::Button* pressed, engine::Image* picture, engine::Text* label) {
  button = pressed;
  thumbnail = picture;
  nameText = label;
}

void DancingMoveListItemView::Show(const DancingMoveInfoRecordPtr& record) {
  BaseTargetViewer::Show(record);
  if (record == nullptr) {
    return;
  }
  // A move without screenshots leaves the sprite as it was.
  if (engine::Image* picture = thumbnail.Get(); picture != nullptr && !record->Screenshots().empty()) {
    picture->SetSprite(record->Screenshots().front());
  }
  if (engine::Text* label = nameText.Get()) {
    label->SetText(Localization::LocalizationManager::GetLocalizedString(record->Name()));
  }
  if (engine::Button* pressed = button.Get()) {
    // Showing another move replaces the listener, so a press reports only the latest one. The
    // lambda's shared pointer keeps the record alive as long as the listener exists.
    pressed->OnClick().RemoveAllListeners();
    pressed->OnClick().AddListener([this, record] { ButtonClicked.Invoke(record); });
  }
}

void DancingMoveListItemView::OnDestroy() {
  ButtonClicked.Clear();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI::DanceLibrary
