/*
 * Lets a debug text field edit the marker offset held in the application settings. Start fills the
 * field from the setting and subscribes to edits, each edit that parses is written straight back,
 * and OnDestroy unsubscribes.
 */
#include "hud/debug/MarkerOffsetDebugInputField.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace Marivel {

using Common::Container::ContainerManager;

void MarkerOffsetDebugInputField::Start() {
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    applicationSettings = &app->GetApplicationSettings();
  }
  engine::InputField* field = inputField.Get();
  if (field == nullptr) {
    return;
  }
  field->SetContentType(engine::InputContentType::DecimalNumber);
  // Captured instead of a raw this, so a late callback finds an empty reference rather than a
  // destroyed component.
  engine::Ref<MarkerOffsetDebugInputField> self(this);
  listener = field->OnValueChanged().AddListener([self](const std::string& value) {
    if (MarkerOffsetDebugInputField* view = self.Get()) {
      view->OnInputFieldValueChanged(value);
    }
  });
  std::ostringstream text;
  text << (applicationSettings != nullptr ? applicationSettings->DebugMarkerOffset : 0.0f);
  // Without notification, the stream's rounded text is not parsed back over the stored offset.
  field->SetTextWithoutNotify(text.str());
}

void MarkerOffsetDebugInputField::OnInputFieldValueChanged(const std::string& value) {
  if (applicationSettings == nullptr || value.empty()) {
    return;
  }
  const char* begin = value.c_str();
  char* end = nullptr;
  // strtof never clears errno, so a stale ERANGE would reject a good number.
  errno = 0;
  const float parsed = std::strtof(begin, &end);
  // The whole text must be the number ("-" alone, "1.2.3" or "abc" are not).
  if (end == begin || *end != '\0' || errno == ERANGE) {
    return;
  }
  // Rejected text keeps the last good value: "1.5" then "1.5x" leaves 1.5.
  applicationSettings->DebugMarkerOffset = parsed;
}

void MarkerOffsetDebugInputField::OnDestroy() {
  if (engine::InputField* field = inputField.Get(); field != nullptr && listener != 0) {
    field->OnValueChanged().RemoveListener(listener);
  }
}

} // namespace Marivel
