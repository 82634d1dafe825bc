/*
 * Holds the single settings object, created on first use, and registers a reset that restores its
 * default values.
 */
#include "multiplayer/chat/ChatAppSettings.h"

#include "engine/core/StaticResets.h"

namespace Marivel {

ChatAppSettings& ChatAppSettings::Current() {
  static ChatAppSettings settings;
  return settings;
}

namespace {
const bool registered = engine::StaticResets::Register("ChatAppSettings", [] { ChatAppSettings::Current() = {}; });
} // namespace

} // namespace Marivel
