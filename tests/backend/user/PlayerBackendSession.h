#pragma once

// A logged-in local account over an in-memory local server, for the player-data tests: the
// client library is the run's PlayFabApi client and the account is the application manager's.

#include "backend/login/PlayFabLogin.h"
#include "backend/requests/PlayFabApi.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace backendtest {

inline std::shared_ptr<platform::playfab::LocalServer> MakeServer() {
  platform::playfab::LocalServerSettings settings;
  settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
  settings.RandomSeed = 7;
  return std::make_shared<platform::playfab::LocalServer>(settings);
}

// Frames until `done`; false when it never came.
template <typename Done>
bool RunUntil(Done done, int frames = 200) {
  for (int i = 0; i < frames && !done(); ++i) {
    engine::HeadlessDriver::Frames(1);
  }
  return done();
}

struct PlayerBackendSession {
  std::shared_ptr<platform::playfab::LocalServer> server = MakeServer();
  std::shared_ptr<Marivel::PlayerAccount> account = std::make_shared<Marivel::PlayerAccount>("Dancer");
  platform::playfab::LoginResult login;

  // Logs in with `customId` (a new account on first use).
  explicit PlayerBackendSession(const std::string& customId = "player-1") {
    Marivel::PlayFabApi::SetClient(std::make_shared<platform::playfab::PlayFabClient>(server));
    Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
        std::make_shared<Marivel::Application::ApplicationManager>(account, Marivel::Application::ApplicationSettings{},
                                                                   nullptr));
    LogIn(customId);
  }

  bool LogIn(const std::string& customId) {
    bool done = false;
    Marivel::PlayFabLogin::LoginWithCustomId(customId, [&](const platform::playfab::LoginResult& result) {
      login = result;
      done = true;
    });
    return RunUntil([&] { return done; });
  }
};

// Another account of the same server, on a client library of its own (another device).
struct OtherPlayer {
  platform::playfab::PlayFabClient client;
  std::string playFabId;

  OtherPlayer(const std::shared_ptr<platform::playfab::LocalServer>& server, const std::string& customId)
      : client(server) {
    platform::playfab::LoginWithCustomIDRequest request;
    request.CustomId = customId;
    request.CreateAccount = true;
    client.LoginWithCustomID(
        request, [this](const platform::playfab::LoginResult& result) { playFabId = result.PlayFabId; }, nullptr);
    EXPECT_TRUE(RunUntil([this] { return !playFabId.empty(); }));
  }

  void Run(const std::string& function, const nlohmann::json& argument) {
    platform::playfab::ExecuteCloudScriptRequest request;
    request.FunctionName = function;
    request.FunctionParameter = argument;
    bool done = false;
    client.ExecuteCloudScript(
        request, [&](const platform::playfab::ExecuteCloudScriptResult&) { done = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }
};

} // namespace backendtest
