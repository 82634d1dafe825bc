/*
 * Keeps one label visible according to the button's state. Awake routes pointer events on the
 * object to the handlers, which pick a label through ShowOnly. While the button is not
 * interactable, those handlers do nothing and the label stays as SetInteractive left it.
 */
#include "foundation/widgets/ButtonView.h"

#include "engine/core/GameObject.h"
#include "foundation/widgets/EventTrigger.h"

namespace Marivel::GUI {

void ButtonView::SetTexts(std::vector<engine::Text*> labels) {
  texts.clear();
  for (engine::Text* label : labels) {
    texts.emplace_back(label);
  }
}

engine::Button* ButtonView::Button() {
  // The flag remembers a failed lookup too, so a missing button is searched for once.
  if (!buttonLookedUp) {
    buttonLookedUp = true;
    button = gameObject()->GetComponent<engine::Button>();
  }
  return button.Get();
}

void ButtonView::Awake() {
  auto* trigger = gameObject()->AddComponent<EventTrigger>();
  // Leaving the button restores the normal label but keeps pointerDown set.
  trigger->Add(EventTriggerType::PointerExit).AddListener([this](engine::PointerEventData&) { Deactivate(); });
  trigger->Add(EventTriggerType::PointerDown).AddListener([this](engine::PointerEventData&) { PointerDown(); });
  trigger->Add(EventTriggerType::PointerUp).AddListener([this](engine::PointerEventData&) { PointerUp(); });
}

bool ButtonView::IsInteractable() {
  engine::Button* target = Button();
  return target != nullptr && target->Interactable();
}

void ButtonView::ShowOnly(std::size_t index) {
  // All go off first, so an index past the end, such as 2 with two labels, leaves none visible.
  for (auto& label : texts) {
    if (label) label->gameObject()->SetActive(false);
  }
  if (index < texts.size() && texts[index]) {
    texts[index]->gameObject()->SetActive(true);
  }
}

void ButtonView::SetInteractive(bool flag) {
  if (engine::Button* target = Button()) {
    target->SetInteractable(flag);
  }
  ShowOnly(flag ? 1 : 0);
}

void ButtonView::PointerDown() {
  if (!IsInteractable()) {
    return;
  }
  pointerDown = true;
  Activate();
}

void ButtonView::Activate() {
  if (IsInteractable() && pointerDown) {
    ShowOnly(2);
  }
}

void ButtonView::PointerUp() {
  if (!IsInteractable()) {
    return;
  }
  pointerDown = false;
  Deactivate();
}

void ButtonView::Deactivate() {
  if (IsInteractable()) {
    ShowOnly(1);
  }
}

} // namespace Marivel::GUI
