#pragma once

#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// The login state of start-up. It shows the loading view with its twelve counted steps, reports
// one step per loaded data group and hands back to the installer once all have reported.
// Until the backend login and start-up loading land, the groups are the local ones: each reports
// on the next frame, with nothing fetched.
class LogInToPlayFabState : public Common::FSM::IState, public std::enable_shared_from_this<LogInToPlayFabState> {
public:
  static constexpr int DATA_TO_LOAD = 12;
  static constexpr const char* TITLE_DATA_FOLDER = "QV_Title_Data";
  static constexpr int MAX_RANDOM_RESULT_TABLES_PER_CALL = 25;

  explicit LogInToPlayFabState(Application::Install::IApplicationInstaller& installer)
      : applicationInstaller(installer) {}

  void OnEnterState() override;
  void OnExitState() override {}

  // One data group has loaded: one step to the loading view and "{loaded}/{total}" to the log.
  // The installer hears of the end once, however many groups report.
  void OnDataGroupLoaded();
  int LoadedCount() const { return loadedData; }

private:
  Application::Install::IApplicationInstaller& applicationInstaller;
  int loadedData = 0;
  bool handedBack = false;
};

} // namespace Marivel
