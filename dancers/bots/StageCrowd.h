#pragma once

#include "progression/players/BasePlayer.h"

#include <memory>
#include <vector>

namespace Marivel::Application {
class ApplicationManager;
}

namespace Marivel::Dancers {

// The rivals that dance beside the player in a story battle: bots dressed as the catalog's
// dancers, those the player did not pick first.
class StageCrowd {
public:
  StageCrowd() = delete;

  static constexpr int STORY_RIVALS = 3;

  // `count` bots (fewer when the catalog has no dancer at all: none, logged). Deterministic: the
  // same catalog and the same picked dancers give the same bots.
  static std::vector<std::shared_ptr<BasePlayer>> Make(const BasePlayer& local, int count);

  // How many rivals a story battle gets (0, the default, leaves the stage to the player's team).
  static void SetStoryRivals(int count);
  static int StoryRivals();

  // Before a battle is installed: a story battle whose roster is empty, or holds only rivals of an
  // earlier story battle, gets a fresh set of rivals. Other modes keep their roster.
  static void JoinStoryBattle(Application::ApplicationManager& app);
};

} // namespace Marivel::Dancers
