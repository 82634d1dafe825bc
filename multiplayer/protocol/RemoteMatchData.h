#pragma once

#include "foundation/application/ApplicationScenes.h"
#include "foundation/tables/GameMode.h"
#include "platform/photon/realtime/Hashtable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Marivel {

// The payload of "dance started": the level, the human dancers of the match (bots are never
// listed), the dance scene to load and the mode.
class RemoteMatchData {
public:
  RemoteMatchData(std::int32_t stageId, std::vector<std::string> dancersIds, Application::ApplicationScenes danceScene,
                  Marivel::GameMode gameMode)
      : stageId(stageId), dancersIds(std::move(dancersIds)), danceScene(danceScene), gameMode(gameMode) {}

  std::int32_t StageId() const { return stageId; }
  const std::vector<std::string>& DancersIds() const { return dancersIds; }
  Application::ApplicationScenes DanceScene() const { return danceScene; }
  Marivel::GameMode GameMode() const { return gameMode; }

  // "StageId", "DancersIds", "DanceScene", "GameMode".
  platform::photon::realtime::Hashtable ToNetworkHashtable() const;

  bool operator==(const RemoteMatchData&) const = default;

private:
  std::int32_t stageId = 0;
  std::vector<std::string> dancersIds;
  Application::ApplicationScenes danceScene = Application::ApplicationScenes::ApplicationInstaller;
  Marivel::GameMode gameMode = Marivel::GameMode::None;
};

} // namespace Marivel
