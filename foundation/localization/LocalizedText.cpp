/*
 * Puts the text of a key on a label and refreshes it whenever the localization table is loaded.
 * Awake finds the label, and Start subscribes and fills it. Setting a key does not refresh the
 * label; call UpdateText afterwards.
 */
#include "foundation/localization/LocalizedText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>

namespace Marivel::Localization {

void LocalizedText::Awake() { textComponent = gameObject()->GetComponent<engine::Text>(); }

void LocalizedText::Start() {
  subscription = LocalizationManager::OnLocalizationChangedEvent().Connect([this] { UpdateText(); });
  // The table may have been loaded before this subscription, so the first text is fetched
  // directly.
  UpdateText();
}

// The handler captures this component, so it must not stay connected after destruction.
void LocalizedText::OnDestroy() { subscription.Disconnect(); }

void LocalizedText::UpdateText() {
  const bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    engine::Debug::LogWarning("No key provided", this);
    return;
  }
  engine::Text* label = textComponent.Get();
  if (label == nullptr) {
    engine::Debug::LogWarning("'" + GetName() + "' has invalid 'textComponent' value", this);
    return;
  }
  std::string text = LocalizationManager::GetLocalizedString(key);
  // A result equal to the key is taken as a missing entry, and the label keeps its present text.
  if (useCurrentTextAsDefault && text == key) {
    return;
  }
  label->SetText(std::move(text));
}

} // namespace Marivel::Localization
