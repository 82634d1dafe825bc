#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "foundation/application/ApplicationSettings.h"

namespace Marivel {

// A debug build's number field for the user setting DebugMarkerOffset: it shows the stored value
// and stores every number typed; text that is not a number leaves the setting as it was.
class MarkerOffsetDebugInputField : public engine::Component {
public:
  void SetInputField(engine::InputField* field) { inputField = field; }
  void OnInputFieldValueChanged(const std::string& value);

protected:
  void Start() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::InputField> inputField;
  Application::ApplicationSettings* applicationSettings = nullptr;
  int listener = 0;
};

} // namespace Marivel
