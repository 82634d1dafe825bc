#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/result/PostMultiplayerDebugInfoData.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Marivel::GUI {

// The debug panel of a multiplayer result, shown only when the user settings ask for debug info.
class PostMultiplayerDebugInfoView : public Common::GUI::BaseTargetViewer<PostMultiplayerDebugInfoData> {
public:
  // The panel on `parent`, hidden until shown.
  static PostMultiplayerDebugInfoView* Build(engine::GameObject& parent, engine::Vector2 position);

  void Show(const PostMultiplayerDebugInfoData& data) override;

  // A ratio as a percentage in the shortest text that reads back as the same number ("12.5").
  static std::string Percent(float ratio);

  engine::Text* LevelText() const { return levelText.Get(); }
  engine::Text* SongText() const { return songText.Get(); }
  engine::Text* MissText() const { return missText.Get(); }
  engine::Text* GoodText() const { return goodText.Get(); }
  engine::Text* GreatText() const { return greatText.Get(); }
  engine::Text* PerfectText() const { return perfectText.Get(); }

private:
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> songText;
  engine::Ref<engine::Text> missText;
  engine::Ref<engine::Text> goodText;
  engine::Ref<engine::Text> greatText;
  engine::Ref<engine::Text> perfectText;
};

} // namespace Marivel::GUI
