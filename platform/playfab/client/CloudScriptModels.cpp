/*
 * Converts cloud-script requests and results to and from JSON, keeping a missing key apart from a
 * JSON null for the free-form payloads. Writers emit the plain fields and then add an optional's
 * key only when it is set. Readers clear every optional first, so a reused record keeps nothing
 * from an earlier read.
 */
#include "platform/playfab/client/CloudScriptModels.h"

namespace platform::playfab {

void to_json(nlohmann::json& j, const ExecuteCloudScriptRequest& request) {
  j = nlohmann::json{{"FunctionName", request.FunctionName},
                     {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent}};
  if (request.FunctionParameter) {
    j["FunctionParameter"] = *request.FunctionParameter;
  }
  if (request.RevisionSelection) {
    j["RevisionSelection"] = *request.RevisionSelection;
  }
  if (request.SpecificRevision) {
    j["SpecificRevision"] = *request.SpecificRevision;
  }
}

void from_json(const nlohmann::json& j, ExecuteCloudScriptRequest& request) {
  request.FunctionName = j.value("FunctionName", std::string());
  request.GeneratePlayStreamEvent = j.value("GeneratePlayStreamEvent", false);
  request.FunctionParameter.reset();
  // No null check here, unlike the revision fields below: {"FunctionParameter": null} gives an
  // optional that holds null, a missing key an empty one.
  if (j.contains("FunctionParameter")) {
    request.FunctionParameter = j["FunctionParameter"];
  }
  request.RevisionSelection.reset();
  if (j.contains("RevisionSelection") && !j["RevisionSelection"].is_null()) {
    // Unknown text does not throw: the enum table falls back to its first entry, so "Newest" reads
    // as Live.
    request.RevisionSelection = j["RevisionSelection"].get<CloudScriptRevisionOption>();
  }
  request.SpecificRevision.reset();
  if (j.contains("SpecificRevision") && !j["SpecificRevision"].is_null()) {
    request.SpecificRevision = j["SpecificRevision"].get<int>();
  }
}

void to_json(nlohmann::json& j, const ExecuteCloudScriptResult& result) {
  j = nlohmann::json{{"FunctionName", result.FunctionName}, {"Logs", result.Logs}, {"Revision", result.Revision}};
  if (result.FunctionResult) {
    j["FunctionResult"] = *result.FunctionResult;
  }
  if (result.Error) {
    j["Error"] = *result.Error;
  }
}

void from_json(const nlohmann::json& j, ExecuteCloudScriptResult& result) {
  result.FunctionName = j.value("FunctionName", std::string());
  result.FunctionResult.reset();
  if (j.contains("FunctionResult")) {
    result.FunctionResult = j["FunctionResult"];
  }
  result.Error.reset();
  // A null Error counts as no error, so callers need to test only the optional.
  if (j.contains("Error") && !j["Error"].is_null()) {
    result.Error = j["Error"].get<ScriptExecutionError>();
  }
  result.Logs = j.value("Logs", std::vector<LogStatement>());
  result.Revision = j.value("Revision", 0);
}

} // namespace platform::playfab
