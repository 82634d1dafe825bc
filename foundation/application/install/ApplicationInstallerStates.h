#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Application::Install::States {

// The start-up states. The values are not in running order; the installer's rules give it.
enum class ApplicationInstallerStates {
  None = 0,
  ShowTitleImageState = 1,
  LogInToPlayFab = 2,
  CreatePlayerAccountState = 3,
  CreateApplicationManagerState = 4
};

} // namespace Marivel::Application::Install::States

COMMON_ENUM_NAMES(Marivel::Application::Install::States::ApplicationInstallerStates, None, ShowTitleImageState,
                  LogInToPlayFab, CreatePlayerAccountState, CreateApplicationManagerState)
