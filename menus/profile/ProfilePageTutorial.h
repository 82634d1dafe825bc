#pragma once

#include "engine/core/Connection.h"

namespace Marivel::MainMenu {

// The step tutorial of one profile page: shows the page's first step when the page is shown and,
// when that step was shown, waits for the first completion; if it is that step, the follow-up
// step is shown. The wait ends with the first completion seen, with Stop, or with the owner.
class ProfilePageTutorial {
public:
  ProfilePageTutorial(int firstStep, int followUpStep) : firstStep(firstStep), followUpStep(followUpStep) {}

  void Run();
  void Stop() { completion.Disconnect(); }

private:
  int firstStep;
  int followUpStep;
  engine::Connection completion;
};

} // namespace Marivel::MainMenu
