/*
 * Holds the parts of a lockable button and forwards calls to those that are set. SetInteractable
 * switches between the locked and unlocked looks; nothing here derives that flag from the target
 * level. The level is read when the lock is touched and passed to the hint.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/widgets/LevelRequiredView.h"

#include <string>

namespace Marivel::GUI {

// A button locked behind a player level (its target). While locked a second button lies over it,
// and touching that one shows the level hint. The lock shows purely from Interactable.
class LockableButton : public Common::GUI::BaseTargetViewer<int> {
public:
  void SetButton(engine::Button* value) { button = value; }
  // Set this before Awake, which subscribes to the lock button present at that moment; one
  // assigned later gets no hint listener.
  void SetLockButton(engine::Button* value) { lockButton = value; }
  void SetUnlockedObject(engine::GameObject* value) { unlockedObject = value; }
  void SetSelectBg(engine::Image* value) { selectBg = value; }
  void SetTextLabel(engine::Text* value) { text = value; }
  void SetLockedNameTagLabel(engine::Text* value) { lockedNameTagText = value; }
  void SetLevelRequiredView(LevelRequiredView* value) { levelRequiredView = value; }
  // Only the alpha of each colour is used, and it takes effect at the next SetInteractable.
  void SetColors(engine::Color active, engine::Color inactive) {
    activeColor = active;
    inactiveColor = inactive;
  }

  // Without a button this returns a member event, so callers can subscribe without a null check.
  // Listeners added to it are not moved to a button assigned later.
  engine::UIEvent<>& OnClick() { return button ? button->OnClick() : orphanClick; }
  // The hint listener from Awake sits on this same event, so outside listeners add to the hint and
  // do not replace it.
  engine::UIEvent<>& OnLockClick() { return lockButton ? lockButton->OnClick() : orphanLockClick; }
  std::string Text() const { return text ? text->GetText() : std::string{}; }
  void SetText(const std::string& value) {
    if (text) text->SetText(value);
  }
  // A missing button counts as not interactable.
  bool Interactable() const { return button && button->Interactable(); }
  void SetInteractable(bool value);
  void Select() { ShowSelectBg(true); }
  void Deselect() { ShowSelectBg(false); }
  void SetLockedNameTagText(const std::string& value) {
    if (lockedNameTagText) lockedNameTagText->SetText(value);
  }
  void OnLockButtonClick();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void ShowSelectBg(bool value) {
    if (selectBg) selectBg->gameObject()->SetActive(value);
  }

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> lockButton;
  engine::Ref<engine::GameObject> unlockedObject;
  engine::Ref<engine::Image> selectBg;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> lockedNameTagText;
  engine::Ref<LevelRequiredView> levelRequiredView;
  engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color inactiveColor{1.0f, 1.0f, 1.0f, 0.5f};
  engine::UIEvent<> orphanClick;
  engine::UIEvent<> orphanLockClick;
  int lockListener = 0;
};

} // namespace Marivel::GUI
