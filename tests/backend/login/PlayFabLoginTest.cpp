/*
 * Tests the login routes against a local server that runs in the process. The fixture sets up a
 * client and an account, LogIn runs one route and waits for either of its two callbacks, and the
 * tests then compare the login's answer with what was written into the account. Server and account
 * live as long as the test, so a second login meets the state the first one left. The build type,
 * the device id and the store account are static settings that steer the route, and each has to be
 * set before LogIn.
 */
#include "backend/login/PlayFabLogin.h"

#include "backend/login/GooglePlayServicesManager.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/store/StoreSignIn.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using backendtest::RunUntil;
using Marivel::PlayFabLogin;
namespace pf = platform::playfab;

// An account and a client, not yet logged in.
struct PlayFabLoginTest : testing::Test {
  void SetUp() override {
    // The members below are initialized before SetUp runs, so the server and the account already
    // exist here.
    Marivel::PlayFabApi::SetClient(std::make_shared<pf::PlayFabClient>(server));
    Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
        std::make_shared<Marivel::Application::ApplicationManager>(account, Marivel::Application::ApplicationSettings{},
                                                                   nullptr));
  }

  // The login through one route (the start-up's by default); nullopt when it ended in failure.
  std::optional<pf::LoginResult> LogIn(void (*route)(PlayFabLogin::LoginCallback,
                                                     PlayFabLogin::Failure) = &PlayFabLogin::Login) {
    // The callbacks write into these locals, so LogIn has to wait for one of them before it
    // returns. `failed` ends the wait early on a refusal, which would otherwise run until RunUntil
    // gives up.
    std::optional<pf::LoginResult> result;
    bool failed = false;
    route([&](const pf::LoginResult& login) { result = login; }, [&](const pf::PlayFabError&) { failed = true; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value() || failed; }));
    return result;
  }

  // Kept outside the client because the server holds the accounts: NewlyCreated can turn false on
  // a second login only if both logins reach the same server.
  std::shared_ptr<pf::LocalServer> server = backendtest::MakeServer();
  std::shared_ptr<Marivel::PlayerAccount> account = std::make_shared<Marivel::PlayerAccount>("Dancer");
};

TEST_F(PlayFabLoginTest, ADebugBuildKeepsOneGeneratedIdAcrossStarts) {
  const auto first = LogIn();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(Marivel::PlayFabApi::Client()->TitleId(), PlayFabLogin::TITLE_ID())
      << "the client speaks to the game's title";
  EXPECT_TRUE(first->NewlyCreated);
  const std::string id = engine::PlayerPrefs::GetString(PlayFabLogin::WINDOWS_LOGIN_KEY);
  // 32 hexadecimal digits and four hyphens make 36 characters.
  ASSERT_EQ(id.size(), 36u) << "a GUID text";
  EXPECT_EQ(account->PlayerId(), id);
  EXPECT_EQ(account->PlayFabId(), first->PlayFabId);
  EXPECT_EQ(account->PlayerName(), "Dancer");
  // A default time point is the clock's epoch, so any other value shows that the login stamped the
  // start of the session.
  EXPECT_NE(account->SessionStartedDateTime, std::chrono::system_clock::time_point{});

  // The stored id is found again, so the server returns the existing account instead of creating
  // another.
  const auto second = LogIn();
  ASSERT_TRUE(second.has_value());
  EXPECT_FALSE(second->NewlyCreated);
  EXPECT_EQ(second->PlayFabId, first->PlayFabId);
  EXPECT_EQ(engine::PlayerPrefs::GetString(PlayFabLogin::WINDOWS_LOGIN_KEY), id);
}

TEST_F(PlayFabLoginTest, AReleaseBuildLinksTheDeviceToTheStoreAccountAndFallsBackToIt) {
  engine::Application::SetDebugBuild(false);
  engine::SystemInfo::SetDeviceUniqueIdentifier("device-42");
  auto settings = pf::LocalServerSettings{};
  settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
  // Plays the store's part on the server: a known code yields the store user's id, and any other
  // yields nullopt, which refuses the login.
  settings.VerifyStoreAuthCode = [](const std::string& code) -> std::optional<std::string> {
    return code == platform::store::StoreAccount{}.serverAuthCode ? std::optional<std::string>("store-1")
                                                                  : std::nullopt;
  };
  server = std::make_shared<pf::LocalServer>(settings);
  // The client made in SetUp still speaks to the first server, so the new server needs a client of
  // its own.
  Marivel::PlayFabApi::SetClient(std::make_shared<pf::PlayFabClient>(server));

  platform::store::StoreSignIn::SetAccount(platform::store::StoreAccount{});
  // The first login goes by the store account. It must also link the device, or the second login
  // below would end up in another account.
  const auto byStore = LogIn();
  ASSERT_TRUE(byStore.has_value());
  EXPECT_EQ(account->PlayerId(), platform::store::StoreAccount{}.userId);

  // The store sign-in fails silently next time: the linked device finds the same account.
  platform::store::StoreAccount signedOut;
  signedOut.silentSucceeds = false;
  platform::store::StoreSignIn::SetAccount(signedOut);
  const auto byDevice = LogIn();
  ASSERT_TRUE(byDevice.has_value());
  EXPECT_EQ(account->PlayerId(), "device-42");
  // The player id changed from the store's user id to the device id, yet both lead to the same
  // PlayFab account.
  EXPECT_EQ(byDevice->PlayFabId, byStore->PlayFabId);
}

TEST_F(PlayFabLoginTest, ARefusedStoreLoginEndsInTheFailurePath) {
  engine::Application::SetDebugBuild(false);
  platform::store::StoreSignIn::SetAccount(platform::store::StoreAccount{}); // the server cannot check its code
  engine::LogCapture log;
  EXPECT_FALSE(LogIn().has_value());
  // rfind with position 0 can match only at the start of the text, so this asks for a prefix and
  // not for a mention somewhere in the line.
  EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
    return entry.text.rfind("[PlayFab] Login failure.", 0) == 0;
  }));
}

TEST_F(PlayFabLoginTest, TheOtherMobilePlatformLogsInByItsOwnDeviceId) {
  engine::SystemInfo::SetDeviceUniqueIdentifier("ios-7");
  platform::store::StoreSignIn::SetAccount(platform::store::StoreAccount{});
  // Signs in to the store before the device login. That is why the player id checked below is the
  // store's user id and not "ios-7".
  Marivel::GooglePlayServicesManager::Login(true, nullptr);
  ASSERT_TRUE(RunUntil([] { return platform::store::StoreSignIn::IsAuthenticated(); }));

  const auto first = LogIn(&PlayFabLogin::LoginWithIOSDevice);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->NewlyCreated);
  EXPECT_EQ(account->PlayerId(), platform::store::StoreAccount{}.userId);
  EXPECT_EQ(account->PlayFabId(), first->PlayFabId);
  // The same device id on the same server has to find the account that the first call created.
  const auto again = LogIn(&PlayFabLogin::LoginWithIOSDevice);
  ASSERT_TRUE(again.has_value());
  EXPECT_FALSE(again->NewlyCreated);
  EXPECT_EQ(again->PlayFabId, first->PlayFabId);
  // An Android device that happens to carry the same id is another device.
  const auto android = LogIn(&PlayFabLogin::LoginWithAndroidDevice);
  ASSERT_TRUE(android.has_value());
  EXPECT_NE(android->PlayFabId, first->PlayFabId);

  // Without a device id there is nothing to log in with, and the route must report that through
  // its failure callback, or LogIn would wait in vain.
  engine::SystemInfo::SetDeviceUniqueIdentifier("");
  engine::LogCapture log;
  EXPECT_FALSE(LogIn(&PlayFabLogin::LoginWithIOSDevice).has_value());
  EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
    return entry.text.rfind("[PlayFab] Login failure.", 0) == 0;
  }));
}

} // namespace
