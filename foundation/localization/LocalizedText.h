#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel::Localization {

// Shows the text of a key on the label of its object and follows every reload of the table.
class LocalizedText : public engine::Component {
public:
  const std::string& Key() const { return key; }
  void SetKey(std::string value) { key = std::move(value); }
  bool UseCurrentTextAsDefault() const { return useCurrentTextAsDefault; }
  void SetUseCurrentTextAsDefault(bool value) { useCurrentTextAsDefault = value; }

  void UpdateText();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  std::string key;
  bool useCurrentTextAsDefault = false;
  engine::Ref<engine::Text> textComponent;
  engine::Connection subscription;
};

} // namespace Marivel::Localization
