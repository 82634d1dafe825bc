/*
 * Passes backend messages to the engine's log at three severities. The static LogEnabled flag
 * gates every logging method, while Format can be used regardless of it. Script errors are the one
 * kind written without the "[PlayFab] " prefix.
 */
#include "backend/requests/CustomPlayFabLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

bool CustomPlayFabLogger::LogEnabled = true;

namespace {
// Exists for its side effect: the initialiser registers a reset that turns logging back on, so a
// disabled flag does not outlast the reset.
const bool registered =
    engine::StaticResets::Register("CustomPlayFabLogger", [] { CustomPlayFabLogger::LogEnabled = true; });
} // namespace

std::string CustomPlayFabLogger::Format(const std::string& message) { return "[PlayFab] " + message; }

void CustomPlayFabLogger::Log(const std::string& message) {
  if (LogEnabled) {
    engine::Debug::Log(Format(message));
  }
}

void CustomPlayFabLogger::LogWarning(const std::string& message) {
  if (LogEnabled) {
    engine::Debug::LogWarning(Format(message));
  }
}

void CustomPlayFabLogger::LogError(const std::string& message) {
  if (LogEnabled) {
    engine::Debug::LogError(Format(message));
  }
}

void CustomPlayFabLogger::LogError(const std::string& messagePrefix, const platform::playfab::PlayFabError& error) {
  // Leaves before any text is built, so a disabled logger does not pay for the report.
  if (!LogEnabled) {
    return;
  }
  std::string text = Format(messagePrefix);
  if (!error.ErrorDetails.empty()) {
    text += "\nDetails:\n";
    // Key "Email" with the texts "invalid" and "taken" becomes the line "Email: invalid, taken".
    for (const auto& [key, texts] : error.ErrorDetails) {
      text += key + ": ";
      for (std::size_t i = 0; i < texts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + texts[i];
      }
      text += "\n";
    }
  }
  engine::Debug::LogError(text + "\n" + error.GenerateErrorReport());
}

void CustomPlayFabLogger::LogScriptError(const std::string& /*messagePrefix*/, const std::string& functionName,
                                         const platform::playfab::ScriptExecutionError& error) {
  if (!LogEnabled) {
    return;
  }
  engine::Debug::LogError("Error while executing cloudscript <b>" + functionName + "</b> function: " + error.Error +
                          " " + error.Message + " " + error.StackTrace);
}

} // namespace Marivel
