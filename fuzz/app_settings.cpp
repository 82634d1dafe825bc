// The user settings are stored as JSON text under "AppSettings"; an older build or a hand-edited
// profile can leave any text there. Start-up reads them and resolves the marker choices.
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/application/install/states/CreateApplicationManagerState.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Marivel::Application::Install::States::CreateApplicationManagerState;
  fuzzing::Setup();
  // In memory only: nothing is written, the store reads the value as start-up would.
  engine::PlayerPrefs::SetString("AppSettings", fuzzing::Text(data, size));
  auto settings = CreateApplicationManagerState::LoadSettings();
  settings.LiveSettings.Init();
  // The shipped tables stay loaded between inputs (reloading them per input would leave a few
  // inputs a second); only the stored value goes.
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
