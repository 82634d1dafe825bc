#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hud/battle/ISinglePlayerScoreView.h"

namespace Marivel::GUI {

// The single-player score counter: empty until the first score.
class SinglePlayerScoreView : public engine::Component, public ISinglePlayerScoreView {
public:
  void SetScoreText(engine::Text* text);
  void SetScore(int score) override;

private:
  engine::Ref<engine::Text> scoreText;
};

} // namespace Marivel::GUI
