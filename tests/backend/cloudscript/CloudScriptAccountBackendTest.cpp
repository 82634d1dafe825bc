/*
 * Checks how CloudScriptAccountBackend divides its work: saves, item use and character removal go
 * out as cloud scripts, while user data, avatar and refresh calls are passed to the
 * IPlayerDataService given to the constructor. A recording fake takes that second half, so the
 * order and arguments of both halves can be compared. Built without a service, the account logs an
 * error for such a call instead.
 */
#include "backend/cloudscript/CloudScriptAccountBackend.h"

#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using backendtest::RunFrames;

// Notes each call as one text in order of arrival. The at() lookup throws when the key is absent,
// so a save under another key cannot pass unnoticed.
class UserDataHalf final : public IPlayerDataService {
public:
  std::vector<std::string> calls;
  void SaveCurrentCharacters(const std::map<std::string, std::string>& data) override {
    calls.push_back("current " + data.at("PlayerCurrentCharacters"));
  }
  void UpdateUserAvatar(const std::string& avatar) override { calls.push_back("avatar " + avatar); }
  void RefreshInventoryAndCurrencies() override { calls.push_back("refresh"); }
  void RefreshPlayerExperience() override { calls.push_back("experience"); }
};

TEST(CloudScriptAccountBackend, CloudScriptsGoToTheBackendAndUserDataToThePlayerDataService) {
  backendtest::ScriptedBackend backend;
  auto userData = std::make_shared<UserDataHalf>();
  CloudScriptAccountBackend account(userData);

  auto member = std::make_shared<PersonnelSaveData>();
  member->InstanceId = "p1";
  member->Id = "500";
  int saved = 0;
  account.SavePersonnel(
      {member}, [&saved] { ++saved; }, nullptr);
  account.ConsumeItems({ItemIdAndAmount{"200", 1}});
  account.RemoveAllCharactersItems();
  account.SaveCurrentCharacters({{"PlayerCurrentCharacters", "a b"}});
  account.UpdateUserAvatar("Avatar_3");
  account.RefreshInventoryAndCurrencies();
  RunFrames();

  EXPECT_EQ(saved, 1);
  EXPECT_EQ(backend.sent.Functions(),
            (std::vector<std::string>{"saveDataToFireBase", "consumeItems", "removeAllCharactersItems"}));
  // Bodies follow the order of the function names above: 0 is the save, 1 the item use.
  const auto& save = backend.sent.bodies[0]["FunctionParameter"];
  EXPECT_EQ(save["UserSubUrl"], "Personnel");
  // ParameterJson is a string that itself holds JSON, so it needs a second parse.
  const auto records = nlohmann::json::parse(save["ParameterJson"].get<std::string>());
  ASSERT_TRUE(records.is_array());
  EXPECT_EQ(records[0]["IId"], "p1");
  // None of the saved values holds a space, so finding one would mean the text was not written
  // compactly.
  EXPECT_EQ(save["ParameterJson"].get<std::string>().find(' '), std::string::npos);
  EXPECT_EQ(backend.sent.bodies[1]["FunctionParameter"], nlohmann::json::array({{{"Id", "200"}, {"Amount", 1}}}));
  EXPECT_EQ(userData->calls, (std::vector<std::string>{"current a b", "avatar Avatar_3", "refresh"}));
}

TEST(CloudScriptAccountBackend, FailedSaveAnswersTheErrorTextAndMissingUserDataIsLogged) {
  backendtest::ScriptedBackend backend;
  backend.server->Refuse("saveDataToFireBase", platform::playfab::PlayFabErrorCode::InvalidParams);
  CloudScriptAccountBackend account;
  std::vector<std::string> errors;
  // The refused save reports through the second callback; the success callback may be null here.
  account.SaveCharactersUserData({}, nullptr, [&errors](const std::string& error) { errors.push_back(error); });
  engine::LogCapture log;
  account.RefreshInventoryAndCurrencies();
  RunFrames();
  EXPECT_EQ(errors, (std::vector<std::string>{"refused"}));
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error, "RefreshInventoryAndCurrencies is not sent"));
}

} // namespace
