#pragma once

#include "engine/platform/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether a debug build shows its developers' panels (debug readouts and buttons).
enum class DebugPanels { Shown, Hidden };

// Facts about the running application and the requests it makes of the platform. Every fact is a
// plain value with a sane default that the front end or a test may set. Requests (quit, open a
// page) are recorded; the front end acts on them. Frame rate, never-sleep and run-in-background
// live on Engine. Main thread only.
class Application {
public:
  // "1.0.0" unless set.
  static const std::string& Version();
  static void SetVersion(std::string value);
  // The build's unique id, "local" unless set.
  static const std::string& BuildGuid();
  static void SetBuildGuid(std::string value);
  // The store identifier of the app ("com.marivel.dancebattle" unless set).
  static const std::string& Identifier();
  static void SetIdentifier(std::string value);
  // The platform's name ("LinuxPlayer" unless set).
  static const std::string& PlatformName();
  static void SetPlatformName(std::string value);

  // On when built without NDEBUG, unless set.
  static bool IsDebugBuild();
  static void SetDebugBuild(bool value);
  // A debug build shows its developers' panels unless they are set hidden (a screen tour
  // photographs the game as a player sees it); a release build never shows them.
  static bool ShowsDebugPanels();
  static void SetDebugPanels(DebugPanels value);

  // From LC_ALL / LC_MESSAGES / LANG at first use, unless set.
  static SystemLanguage GetSystemLanguage();
  static void SetSystemLanguage(SystemLanguage value);

  // Asks the front end to end the game; recorded.
  static void Quit();
  static int QuitRequestCount();

  // Opens a web page. Only http and https URLs are passed on (a URL from a server answer must not
  // launch other handlers); anything else is refused with a warning and false.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  // Opens this app's page in the platform store; recorded.
  static void OpenStorePage();
  static int StorePageRequestCount();

  static void Reset();
};

} // namespace engine
