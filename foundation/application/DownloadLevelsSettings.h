#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Where the level files and QTE files are, as the backend tells at login.
struct DownloadLevelsSettings {
  std::string LevelUrlPattern;
  std::string QTERootUrl;
  int LevelsAmount = 0;

  std::string ToString() const {
    return "LevelUrlPattern: " + LevelUrlPattern + ", QTERootUrl: " + QTERootUrl +
           ", LevelsAmount: " + std::to_string(LevelsAmount);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("LevelUrlPattern", &DownloadLevelsSettings::LevelUrlPattern),
                           Field("QTERootUrl", &DownloadLevelsSettings::QTERootUrl),
                           Field("LevelsAmount", &DownloadLevelsSettings::LevelsAmount));
  }
};

} // namespace Marivel
