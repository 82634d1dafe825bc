#pragma once

#include "engine/math/Color.h"
#include "foundation/tables/Sexes.h"

#include <chrono>
#include <map>
#include <string>

namespace Marivel::Application {

struct ApplicationConstants {
  static constexpr bool IS_DEVELOPER = true;
  static constexpr const char* LEVEL = "L";
  static constexpr const char* EXPERIENCE = "E";
  static constexpr const char* SEX = "Sex";
  static constexpr const char* DEFAULT_PLAYER_NAME = "Dancer";
  static constexpr const char* SETTINGS_KEY = "AppSettings";
  static constexpr int DANCE_CONTINUATION_COUNTDOWN = 3;
  static constexpr int UNPAUSE_COUNTDOWN = 3;
  static constexpr const char* MARKET_ITEM_PRICE_TEMPLATE = "{0} <sprite={1}>";
  static constexpr const char* INVENTORY_ITEM_CONTENT_TEMPLATE = "{0} x{1}";
  static constexpr engine::Color TRANSPARENT_WHITE{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr float MARKER_FADE_IN_TIME = 0.7f;
  static constexpr float BREAK_ANNOUNCEMENT_DURATION = 1.0f;

  // The built-in resource path of each sex's base dance animator controller: the rock'n'roll set
  // under that sex's avatar folder. A body gets it when it is built, before any dance type is chosen.
  static inline const std::map<Sexes, std::string> SexesToAnimatorControllerPaths{
      {Sexes::Female, "Avatars/Female/RockNRoll"}, {Sexes::Male, "Avatars/Male/RockNRoll"}};

  // 4 December 2019, 00:00:00 UTC.
  static std::chrono::system_clock::time_point START_DATE_TIME();

  // The content server's root, without a trailing slash. A deployment value: the environment
  // variable VINTARO_ROOT when set, otherwise the repository's content folder through file://.
  static const std::string& VINTARO_ROOT();
  // For tests and tools; the test reset puts the default back.
  static void SetVintaroRoot(std::string root);
};

} // namespace Marivel::Application
