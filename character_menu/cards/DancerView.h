#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

class BasePlayer;

// A player in a list row: avatar, name and, when the row has the label, the player's level.
class DancerView : public Common::GUI::BaseTargetViewer<std::shared_ptr<BasePlayer>> {
public:
  void SetParts(engine::Image* avatar, engine::Text* name, engine::Text* level = nullptr) {
    avatarImage = avatar;
    nameText = name;
    levelText = level;
  }

  void Show(const std::shared_ptr<BasePlayer>& player) override;

protected:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
};

} // namespace Marivel
