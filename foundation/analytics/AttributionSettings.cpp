/*
 * Holds one process-wide copy of the settings, filled from the environment on first use and
 * replaced by Set or a static reset.
 */
#include "foundation/analytics/AttributionSettings.h"

#include "engine/core/StaticResets.h"

#include <cstdlib>

namespace Marivel::Analytics {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty string, because building a string from null is undefined.
  return value != nullptr ? std::string(value) : std::string();
}

AttributionSettings FromEnvironment() {
  return AttributionSettings{Environment("MARIVEL_APPSFLYER_DEV_KEY"), Environment("MARIVEL_PUBLISHER_APP_ID"),
                             Environment("MARIVEL_PUBLISHER_APP_SECRET"), Environment("MARIVEL_PUBLISHER_TRACKER_ID")};
}

AttributionSettings& Stored() {
  static AttributionSettings settings = FromEnvironment();
  // Being static, this registers the reset once, however often the settings are read.
  static const bool registered =
      engine::StaticResets::Register("AttributionSettings", [] { settings = FromEnvironment(); });
  (void)registered;
  return settings;
}

} // namespace

const AttributionSettings& AttributionSettings::Current() { return Stored(); }
void AttributionSettings::Set(AttributionSettings settings) { Stored() = std::move(settings); }

} // namespace Marivel::Analytics
