#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace Marivel {

// A debug panel with one button per named scene object; each click switches its object on or off.
class MeshDisablingButtons : public engine::Component {
public:
  struct ButtonData {
    std::string objectToDisable;
    std::string displayName;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> Obj;
    bool found = false;
  };

  void SetButtonTemplate(engine::Button* button) { buttonTemplate = button; }
  void AddEntry(std::string objectToDisable, std::string displayName);
  std::vector<ButtonData>& Buttons() { return buttons; }

  static void OnButtonClick(ButtonData& data);
  static void UpdateTexts(ButtonData& data);

protected:
  void Start() override;

private:
  engine::Ref<engine::Button> buttonTemplate;
  std::vector<ButtonData> buttons;
};

} // namespace Marivel
