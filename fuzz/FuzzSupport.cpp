/*
 * Prepares the process once for the fuzz targets, then resets statics between inputs while keeping
 * the debug flag on.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fuzzing {

void Setup() {
  // The static's initializer runs on the first call only, so every target can call this per input.
  static const bool done = [] {
    // In memory where the machine has it: the preferences target saves (and syncs) every input.
    std::error_code error;
    // With the error code, a failed check gives false instead of throwing.
    const auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                       : std::filesystem::temp_directory_path();
    // The process id keeps parallel runs apart.
    const auto folder = base / ("marivel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    engine::Debug::SetStderrEcho(false);
    engine::Application::SetDebugBuild(true);
    return true;
  }();
  (void)done;
}

void ResetStatics() {
  engine::StaticResets::RunAll();
  // Setup's block never runs twice, so the flag is set again after the resets.
  engine::Application::SetDebugBuild(true);
}

} // namespace fuzzing
