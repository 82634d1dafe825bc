#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "hud/battle/IScoreRowView.h"

#include <string>

namespace Marivel::GUI {

// One dancer's row of the multiplayer score list: place, name and a score that counts up with a
// pulse whenever it grows. The first place and the local player's name take their own colours.
class ScoreView : public engine::Component, public IScoreRowView {
public:
  static constexpr const char* TEMPLATE = "HUD/ScoreView";
  static void BuildTemplate(engine::GameObject& root);

  void SetParts(engine::Text* place, engine::Text* name, engine::Text* score);

  void Show(BattleStatsInfo* const& stat) override;
  BattleStatsInfo* Stat() const override { return stat; }
  std::string PlayerId() const override { return playerId; }
  void SetupVisuals(int place) override;

  float targetScale = 1.25f;
  float animationTime = 0.3f;
  engine::Color firstPlaceColor{1.0f, 0.84f, 0.3f, 1.0f};
  engine::Color playerNameColor{0.4f, 0.9f, 1.0f, 1.0f};

protected:
  void OnDestroy() override;

private:
  BattleStatsInfo* stat = nullptr;
  std::string playerId;
  engine::Ref<engine::Text> placeText;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> scoreText;
  engine::Color placeStartColor;
  engine::Color nameStartColor;
  float shownScore = 0.0f;
};

} // namespace Marivel::GUI
