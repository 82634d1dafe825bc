#pragma once

// Wire records of cloud-script execution.

#include "platform/playfab/client/JsonOptional.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform::playfab {

enum class CloudScriptRevisionOption { Live = 0, Latest = 1, Specific = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(CloudScriptRevisionOption, {{CloudScriptRevisionOption::Live, "Live"},
                                                         {CloudScriptRevisionOption::Latest, "Latest"},
                                                         {CloudScriptRevisionOption::Specific, "Specific"}})

// The revision fields travel only when set; an absent argument is not written at all.
struct ExecuteCloudScriptRequest {
  std::string FunctionName;
  std::optional<nlohmann::json> FunctionParameter;
  bool GeneratePlayStreamEvent = false;
  std::optional<CloudScriptRevisionOption> RevisionSelection;
  std::optional<int> SpecificRevision;
};
void to_json(nlohmann::json& j, const ExecuteCloudScriptRequest& request);
void from_json(const nlohmann::json& j, ExecuteCloudScriptRequest& request);

struct ScriptExecutionError {
  std::string Error;
  std::string Message;
  std::string StackTrace;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScriptExecutionError, Error, Message, StackTrace)

struct LogStatement {
  std::string Level;
  std::string Message;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LogStatement, Level, Message)

// FunctionResult is absent when the function returned nothing; a JSON null result is kept as null.
struct ExecuteCloudScriptResult {
  std::string FunctionName;
  std::optional<nlohmann::json> FunctionResult;
  std::optional<ScriptExecutionError> Error;
  std::vector<LogStatement> Logs;
  int Revision = 0;
};
void to_json(nlohmann::json& j, const ExecuteCloudScriptResult& result);
void from_json(const nlohmann::json& j, ExecuteCloudScriptResult& result);

} // namespace platform::playfab
