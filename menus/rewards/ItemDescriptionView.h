/*
 * Declares a reusable row for a catalog item, which its owner builds once, then fills with Show
 * and takes away with Hide.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel {

// One catalog item with its icon, name and description.
class ItemDescriptionView : public engine::Component {
public:
  static ItemDescriptionView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

  void Show(const std::string& itemId);
  void Hide() { gameObject()->SetActive(false); }
  // The id last given to Show, kept after Hide and even when the catalog does not know it.
  const std::string& Target() const { return target; }
  // Reads the text on screen, so it is empty once the widget is gone.
  std::string NameLabel() const { return nameText ? nameText->GetText() : std::string(); }
  std::string DescriptionLabel() const { return descriptionText ? descriptionText->GetText() : std::string(); }

private:
  std::string target;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
};

} // namespace Marivel
