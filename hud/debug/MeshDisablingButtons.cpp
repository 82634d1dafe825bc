/*
 * Builds a column of buttons at start-up and lets each one switch a scene object that is looked up
 * by name. Entries have to be added before Start, which makes one button per entry; a later entry
 * gets none. A click finds its object, keeps the reference in the entry for later clicks, flips
 * the object and rewrites the caption from the result.
 */
#include "hud/debug/MeshDisablingButtons.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void MeshDisablingButtons::AddEntry(std::string objectToDisable, std::string displayName) {
  ButtonData entry;
  entry.objectToDisable = std::move(objectToDisable);
  entry.displayName = std::move(displayName);
  buttons.push_back(std::move(entry));
}

void MeshDisablingButtons::Start() {
  engine::Button* source = buttonTemplate.Get();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ButtonData& entry = buttons[i];
    engine::Text* caption = nullptr;
    const engine::Vector2 size =
        source != nullptr && source->gameObject()->GetComponent<engine::RectTransform>() != nullptr
            ? source->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta()
            : engine::Vector2{320.0f, 70.0f};
    // Rows run downwards, one button height plus 10 apart: at the fallback height of 70, entry 2
    // sits at y = -2 * 80 = -160.
    entry.Button = PopupLayout::ButtonWithCaption(*gameObject(), "Toggle_" + std::to_string(i),
                                                  {0.0f, -static_cast<float>(i) * (size.y + 10.0f)}, size, &caption);
    // The list does not move once started: the index names the entry.
    engine::Ref<MeshDisablingButtons> self(this);
    // The click holds an index and a checked reference to the panel, so it does nothing once the
    // panel is gone.
    entry.Button->OnClick().AddListener([self, i] {
      if (MeshDisablingButtons* panel = self.Get(); panel != nullptr && i < panel->buttons.size()) {
        OnButtonClick(panel->buttons[i]);
      }
    });
    UpdateTexts(entry);
  }
  if (source != nullptr) {
    source->gameObject()->SetActive(false);
  }
}

void MeshDisablingButtons::OnButtonClick(ButtonData& data) {
  // A failed lookup leaves found false, so the next click searches again.
  if (!data.found) {
    engine::GameObject* object = engine::GameObject::Find(data.objectToDisable);
    if (object == nullptr) {
      engine::Debug::LogWarning("No object " + data.objectToDisable + " found in the scene");
      return;
    }
    // Kept, so that it can be switched on again once it is off.
    data.Obj = object;
    data.found = true;
  }
  if (engine::GameObject* object = data.Obj.Get()) {
    object->SetActive(!object->ActiveSelf());
  }
  UpdateTexts(data);
}

void MeshDisablingButtons::UpdateTexts(ButtonData& data) {
  engine::Button* button = data.Button.Get();
  engine::Text* label = button != nullptr ? button->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
  if (label == nullptr) {
    return;
  }
  engine::GameObject* object = data.Obj.Get();
  // The caption names what the next click does, not the present state: an active object reads
  // "Disable". Before a successful lookup, or when the kept reference is empty, it reads "Toggle".
  const char* state = !data.found || object == nullptr ? "Toggle" : object->ActiveSelf() ? "Disable" : "Enable";
  label->SetText(std::string(state) + " " + data.displayName);
}

} // namespace Marivel
