#pragma once

// The backend services over a real client library: either the local server in memory (logged in
// as a fresh player) or a scripted backend that answers each cloud-script function with a given
// answer. A dialog manager with the popup templates stands in for the first scene.

#include "engine/core/Connection.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/popups/PopupReachability.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "platform/playfab/local/LocalServer.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backendtest {

// Whether a line of the level contains the text (LogCapture matches whole lines only).
inline bool HasLine(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
  for (const auto& entry : log.Entries()) {
    if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Frames until nothing is in flight, and one more so per-frame hooks see the settled state.
inline void RunFrames() {
  for (int frame = 0; frame < 100 && !engine::MainThreadQueue::IsEmpty(); ++frame) {
    engine::Engine::Tick(1.0f / 60.0f);
  }
  engine::Engine::Tick(1.0f / 60.0f);
}

// Every request the client sends, in order: endpoint and body.
struct SentLog {
  std::vector<std::string> endpoints;
  std::vector<nlohmann::json> bodies;
  // The client's listener that fills the log, for as long as the log lives.
  engine::Connection listening;

  // Function names of the cloud-script executions, in order.
  std::vector<std::string> Functions() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
      if (endpoints[i] == "ExecuteCloudScript") names.push_back(bodies[i].value("FunctionName", std::string()));
    }
    return names;
  }
  int Count(const std::string& function) const {
    int count = 0;
    for (const auto& name : Functions()) count += name == function ? 1 : 0;
    return count;
  }
};

inline void Listen(platform::playfab::PlayFabClient& client, SentLog& log) {
  log.listening = client.AddApiProcessingListener([&log](const platform::playfab::ApiProcessingEventArgs& args) {
    if (args.EventType == platform::playfab::ApiProcessingEventType::Pre) {
      log.endpoints.push_back(args.ApiEndpoint);
      log.bodies.push_back(args.RequestJson);
    }
  });
}

// The services' base: a dialog manager, a reachable connection and an application manager
// (so tests can set IsDancing).
struct Scene {
  Marivel::DialogManager* dialogs = nullptr;
  std::shared_ptr<Marivel::Application::ApplicationManager> application;

  Scene() {
    dialogs = dialogtest::MakeDialogManager();
    Marivel::PopupReachability::SetSource([] { return true; });
    application = std::make_shared<Marivel::Application::ApplicationManager>(
        nullptr, Marivel::Application::ApplicationSettings{}, nullptr);
    Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(application);
  }

  Marivel::NoInternetConnectionPopup* Popup() const { return dialogs->GetDialog<Marivel::NoInternetConnectionPopup>(); }
  int OpenPopups() const { return dialogs->CountOpenDialogs(); }
  void Reconnect() {
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->ReconnectButton()->OnClick().Invoke();
    RunFrames();
  }
};

// A fresh player on the local server in memory.
struct LocalBackend : Scene {
  std::shared_ptr<platform::playfab::LocalServer> server;
  std::shared_ptr<platform::playfab::PlayFabClient> client;
  SentLog sent;
  std::string playFabId;

  explicit LocalBackend(platform::playfab::ServerBuild build = platform::playfab::ServerBuild::Release) {
    platform::playfab::LocalServerSettings settings;
    settings.DatabasePath = ":memory:";
    settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
    settings.Build = build;
    settings.RandomSeed = 7;
    server = std::make_shared<platform::playfab::LocalServer>(settings);
    client = std::make_shared<platform::playfab::PlayFabClient>(server);
    platform::playfab::LoginWithAndroidDeviceIDRequest login;
    login.AndroidDeviceId = "backend-test-device";
    login.CreateAccount = true;
    client->LoginWithAndroidDeviceID(
        login, [this](const platform::playfab::LoginResult& r) { playFabId = r.PlayFabId; }, nullptr);
    RunFrames();
    Listen(*client, sent);
    Marivel::PlayFabApi::SetClient(client);
  }

  std::map<std::string, int> Balances() {
    std::map<std::string, int> balances;
    client->GetUserInventory(
        {}, [&](const platform::playfab::GetUserInventoryResult& r) { balances = r.VirtualCurrency; }, nullptr);
    RunFrames();
    return balances;
  }
};

// Answers every request at once on the next frame: cloud scripts by function name, anything else
// by endpoint; a missing entry answers an empty success. `failNext` calls fail for lack of service.
class ScriptedServer final : public platform::playfab::IPlayFabBackend {
public:
  std::map<std::string, platform::playfab::BackendAnswer> answers;
  int failNext = 0;

  // A cloud-script answer with this result (none: the function returned nothing).
  void Script(const std::string& function, std::optional<nlohmann::json> result,
              std::optional<platform::playfab::ScriptExecutionError> error = std::nullopt,
              std::vector<std::string> logs = {}) {
    platform::playfab::ExecuteCloudScriptResult answer;
    answer.FunctionName = function;
    answer.FunctionResult = std::move(result);
    answer.Error = std::move(error);
    for (auto& line : logs) answer.Logs.push_back({"Info", std::move(line)});
    answers[function] = platform::playfab::BackendAnswer{nlohmann::json(answer), std::nullopt};
  }
  void Refuse(const std::string& key, platform::playfab::PlayFabErrorCode code) {
    answers[key] =
        platform::playfab::BackendAnswer{nlohmann::json(), platform::playfab::PlayFabError::Make(code, "refused")};
  }

  void Send(platform::playfab::BackendRequest request,
            std::function<void(platform::playfab::BackendAnswer)> deliver) override {
    platform::playfab::BackendAnswer answer{nlohmann::json::object(), std::nullopt};
    if (failNext > 0) {
      --failNext;
      answer.Error =
          platform::playfab::PlayFabError::Make(platform::playfab::PlayFabErrorCode::ServiceUnavailable, "no service");
    } else {
      const std::string key = request.Endpoint == "ExecuteCloudScript"
                                  ? request.Body.value("FunctionName", std::string())
                                  : request.Endpoint;
      if (const auto found = answers.find(key); found != answers.end()) {
        answer = found->second;
      } else if (request.Endpoint == "ExecuteCloudScript") {
        answer.Result = nlohmann::json{{"FunctionName", key}};
      }
    }
    engine::MainThreadQueue::Post([deliver, answer] { deliver(answer); });
  }
};

struct ScriptedBackend : Scene {
  std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
  std::shared_ptr<platform::playfab::PlayFabClient> client = std::make_shared<platform::playfab::PlayFabClient>(server);
  SentLog sent;

  ScriptedBackend() {
    Listen(*client, sent);
    Marivel::PlayFabApi::SetClient(client);
  }
};

} // namespace backendtest
