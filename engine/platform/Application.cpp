/*
 * Keeps the facts about the running program and the requests it makes in one shared State that the
 * static methods read and write. Quit and store page requests are counted and accepted web
 * addresses are listed; nothing here ends the process or starts a browser. The language is worked
 * out from the environment when first asked for, and a reset restores the defaults, so the
 * environment is then read again.
 */
#include "engine/platform/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct State {
  std::string version = "1.0.0";
  std::string buildGuid = "local";
  std::string identifier = "com.marivel.dancebattle";
  std::string platformName = "LinuxPlayer";
#ifdef NDEBUG
  bool debugBuild = false;
#else
  bool debugBuild = true;
#endif
  DebugPanels debugPanels = DebugPanels::Shown;
  std::optional<SystemLanguage> language;
  int quitRequests = 0;
  std::vector<std::string> openedUrls;
  int storePageRequests = 0;
};

// Built on the first call, so even code that runs during static initialisation finds it ready.
State& Get() {
  static State state;
  return state;
}

// The initialiser runs for its side effect: it hands StaticResets a callback that restores this
// state.
const bool registered = StaticResets::Register("Application", [] { Application::Reset(); });

SystemLanguage LanguageFromEnvironment() {
  // The first variable that is set and not empty decides, even if its language is not listed:
  // LC_ALL=C with LANG=ru_RU.UTF-8 gives Unknown.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
      return SystemLanguageFromLocale(value);
    }
  }
  return SystemLanguage::Unknown;
}

bool HasWebScheme(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 >= url.size()) {
    return false;
  }
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (scheme != "http" && scheme != "https") {
    return false;
  }
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      return false; // spaces and control characters could split the text into more than one argument
    }
  }
  return true;
}

} // namespace

const std::string& Application::Version() { return Get().version; }
void Application::SetVersion(std::string value) { Get().version = std::move(value); }
const std::string& Application::BuildGuid() { return Get().buildGuid; }
void Application::SetBuildGuid(std::string value) { Get().buildGuid = std::move(value); }
const std::string& Application::Identifier() { return Get().identifier; }
void Application::SetIdentifier(std::string value) { Get().identifier = std::move(value); }
const std::string& Application::PlatformName() { return Get().platformName; }
void Application::SetPlatformName(std::string value) { Get().platformName = std::move(value); }
bool Application::IsDebugBuild() { return Get().debugBuild; }
void Application::SetDebugBuild(bool value) { Get().debugBuild = value; }
bool Application::ShowsDebugPanels() { return Get().debugBuild && Get().debugPanels == DebugPanels::Shown; }
void Application::SetDebugPanels(DebugPanels value) { Get().debugPanels = value; }

SystemLanguage Application::GetSystemLanguage() {
  State& state = Get();
  if (!state.language.has_value()) {
    // Unknown is cached like any other answer, so later environment changes go unseen until a
    // reset.
    state.language = LanguageFromEnvironment();
  }
  return *state.language;
}

void Application::SetSystemLanguage(SystemLanguage value) { Get().language = value; }

void Application::Quit() {
  ++Get().quitRequests;
  Debug::Log("Application quit requested");
}

int Application::QuitRequestCount() { return Get().quitRequests; }

bool Application::OpenURL(std::string_view url) {
  if (!HasWebScheme(url)) {
    Debug::LogWarning("OpenURL refused (only http and https pages open): '" + std::string(url) + "'");
    return false;
  }
  Get().openedUrls.emplace_back(url);
  return true;
}

const std::vector<std::string>& Application::OpenedUrls() { return Get().openedUrls; }

void Application::OpenStorePage() { ++Get().storePageRequests; }
int Application::StorePageRequestCount() { return Get().storePageRequests; }

// References returned earlier stay bound to the same members and show the defaults afterwards.
void Application::Reset() { Get() = State{}; }

} // namespace engine
