#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {

class Character;

// One dancer of a player in a leaderboard row: its portrait and its level, the "Lv" in colour.
class ArenaDancerCharacterView : public Common::GUI::BaseTargetViewer<std::shared_ptr<Character>> {
public:
  engine::Color levelWordColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  void SetParts(engine::Image* avatar, engine::Text* level) {
    avatarImage = avatar;
    levelText = level;
  }

  void Show(const std::shared_ptr<Character>& character) override;

private:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> levelText;
};

} // namespace Marivel
