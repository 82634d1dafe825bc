#pragma once

#include "engine/platform/Application.h"
#include "frontend/sdl/SdlFrontend.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Marivel::Testing {

// <build>/tour: the test binary is <build>/tests/tests_app.
inline std::filesystem::path TourFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return (error ? fs::temp_directory_path() : self.parent_path().parent_path()) / "tour";
}

// Writes what the window shows to <build>/tour/<en|ru>/<file>.png and notes every picture drawn
// without its art and every label whose text does not fit its rectangle. A tour of any screens
// (battle, menus, dialogs) shoots through one of these and fails on its findings.
class TourCamera {
public:
  TourCamera(frontend::sdl::SdlFrontend& window, engine::SystemLanguage language)
      : window(window), folder(TourFolder() / (language == engine::SystemLanguage::Russian ? "ru" : "en")) {
    std::filesystem::create_directories(folder);
    // The pictures show what a player sees: no developers' panels of the debug build.
    engine::Application::SetDebugPanels(engine::DebugPanels::Hidden);
  }
  // Pictures into a folder of the caller's.
  TourCamera(frontend::sdl::SdlFrontend& window, std::filesystem::path pictures)
      : window(window), folder(std::move(pictures)) {
    std::filesystem::create_directories(folder);
    engine::Application::SetDebugPanels(engine::DebugPanels::Hidden);
  }

  // `screen` names the moment in the findings; `file` (the screen when empty) names the picture.
  bool Capture(const std::string& screen, const std::string& file = {}) {
    const bool saved = window.SaveScreenshot(folder / ((file.empty() ? screen : file) + ".png"));
    for (const std::string& key : window.MissingArt()) {
      findings.push_back(screen + ": picture \"" + key + "\" has no art");
      missingArt.insert(key);
    }
    for (const frontend::sdl::TextOverflow& label : window.TextOverflows()) {
      findings.push_back(screen + ": label " + label.label + " does not fit its rectangle: \"" + label.text + "\"");
    }
    return saved;
  }

  // Writes the keys drawn without art to <folder>/<name>-missing-art.txt.
  void WriteMissingArt(const std::string& name) const {
    std::ofstream missing(folder / (name + "-missing-art.txt"));
    for (const std::string& key : missingArt) {
      missing << key << "\n";
    }
  }

  // Every finding on its own line; empty when the screens were all drawn as they should be.
  std::string Report() const {
    std::string all;
    for (const std::string& finding : findings) {
      all += "\n  " + finding;
    }
    return all;
  }
  bool Clean() const { return findings.empty(); }
  const std::filesystem::path& Folder() const { return folder; }

private:
  frontend::sdl::SdlFrontend& window;
  std::filesystem::path folder;
  std::vector<std::string> findings;
  std::set<std::string> missingArt;
};

} // namespace Marivel::Testing
