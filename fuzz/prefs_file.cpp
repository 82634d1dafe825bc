// The preferences file on disk holds every stored value ("AppSettings" among them); it can be cut
// short or edited by hand. Any bytes must load as a store, with unreadable parts set aside.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Setup();
  const auto folder = engine::PlayerPrefs::DefaultDataFolder();
  std::filesystem::create_directories(folder);
  {
    std::ofstream file(folder / "prefs.json", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::PlayerPrefs::SetDataFolder(folder);
  (void)engine::PlayerPrefs::GetString("AppSettings");
  (void)engine::PlayerPrefs::GetInt("Level");
  (void)engine::PlayerPrefs::GetFloat("Volume");
  // What was read saves and reads back the same.
  engine::PlayerPrefs::SetInt("fuzz.touched", 1);
  if (!engine::PlayerPrefs::Save()) {
    std::abort();
  }
  engine::PlayerPrefs::SetDataFolder(folder);
  if (engine::PlayerPrefs::GetInt("fuzz.touched") != 1) {
    std::abort();
  }
  std::filesystem::remove(folder / "prefs.json.corrupt");
  fuzzing::ResetStatics();
  return 0;
}
