#pragma once

#include "platform/playfab/client/CloudScriptModels.h"
#include "platform/playfab/client/PlayFabError.h"

#include <string>

namespace Marivel {

// The logger of every backend service: lines go out as "[PlayFab] {0}".
class CustomPlayFabLogger {
public:
  CustomPlayFabLogger() = delete;

  static constexpr const char* LogTemplate = "[PlayFab] {0}";
  // When false every operation of the logger does nothing.
  static bool LogEnabled;

  static std::string Format(const std::string& message);

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  // The template line with the prefix, the error details when there are any ("Details:" and one
  // line per entry), a line break and the client library's report of the error.
  static void LogError(const std::string& messagePrefix, const platform::playfab::PlayFabError& error);
  // "Error while executing cloudscript <b>{0}</b> function: {1} {2} {3}" (no template); the
  // prefix is not written.
  static void LogScriptError(const std::string& messagePrefix, const std::string& functionName,
                             const platform::playfab::ScriptExecutionError& error);
};

} // namespace Marivel
