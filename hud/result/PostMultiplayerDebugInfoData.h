#pragma once

#include <string>
#include <utility>

namespace Marivel::GUI {

// What the multiplayer result's debug panel shows: the local player's level, the song and the
// local player's ratios of four ratings (0 to 1).
struct PostMultiplayerDebugInfoData {
  PostMultiplayerDebugInfoData() = default;
  PostMultiplayerDebugInfoData(int level, std::string song, float missRatio, float goodRatio, float greatRatio,
                               float perfectRatio)
      : level(level), song(std::move(song)), missRatio(missRatio), goodRatio(goodRatio), greatRatio(greatRatio),
        perfectRatio(perfectRatio) {}

  int level = 0;
  std::string song;
  float missRatio = 0.0f;
  float goodRatio = 0.0f;
  float greatRatio = 0.0f;
  float perfectRatio = 0.0f;
};

} // namespace Marivel::GUI
