/*
 * Describes which cloud-script revision and which catalog one build flavour uses. The revision
 * choice and its number are optional, so a value that was not given stays distinct from Live or
 * from revision 0. Fields names the stored keys and ToString gives a readable line.
 */
#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/serialization/JsonField.h"

#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// The backend's cloud-script revision choice.
enum class CloudScriptRevisionOption { Live = 0, Latest = 1, Specific = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::CloudScriptRevisionOption, Live, Latest, Specific)

namespace Marivel::Assets::InternalAssets::Scripts::Application {

// One build flavour's cloud settings inside the title file "GameSettings".
struct CloudSettings {
  // The member shares its name with the enum, so the type has to be written with its namespace.
  std::optional<Marivel::CloudScriptRevisionOption> CloudScriptRevisionOption;
  std::optional<int> SpecificRevision;
  std::string CatalogName;

  // An unset optional prints as nothing after its label: with no revision and the catalog Main the
  // text ends in "SpecificRevision: , CatalogName: Main".
  std::string ToString() const {
    return "CloudScriptRevisionOption: " +
           (CloudScriptRevisionOption ? Common::EnumName(*CloudScriptRevisionOption) : std::string()) +
           ", SpecificRevision: " + (SpecificRevision ? std::to_string(*SpecificRevision) : std::string()) +
           ", CatalogName: " + CatalogName;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CloudScriptRevisionOption", &CloudSettings::CloudScriptRevisionOption),
                           Field("SpecificRevision", &CloudSettings::SpecificRevision),
                           Field("CatalogName", &CloudSettings::CatalogName));
  }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Application
