/*
 * Exercises the local server as a game client would, covering login, user data, purchases, levels,
 * loot boxes, restarts and simulated faults. Most tests open a session on a new in-memory server,
 * send a request, then read balances and items back to confirm that a success moved everything
 * together and a refusal moved nothing. Expected sums start from a new player's 500 SC, 50 HC and
 * 20 BE. Requests are queued and answered on later frames, so tests about timing or racing
 * requests use the client or the server directly instead of the session's waiting helpers.
 */
#include "platform/playfab/local/LocalServer.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace platform::playfab {
namespace {

using servertest::RunFrames;
using servertest::Session;
using servertest::Settings;

// All three sessions are open on one server at once, so a second login with a known device id
// joins the existing player without ending the first session.
TEST(LocalServer, SameDeviceIdLogsInToTheSamePlayer) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session first(server, "device-A");
  Session second(server, "device-A");
  Session other(server, "device-B");
  ASSERT_FALSE(first.login.PlayFabId.empty());
  EXPECT_TRUE(first.login.NewlyCreated);
  EXPECT_FALSE(second.login.NewlyCreated);
  EXPECT_EQ(first.login.PlayFabId, second.login.PlayFabId);
  EXPECT_NE(first.login.PlayFabId, other.login.PlayFabId);
  // The starting wallet comes with the login answer.
  EXPECT_EQ(first.login.InfoResultPayload.UserVirtualCurrency.at("SC"), 500);
  EXPECT_EQ(first.login.InfoResultPayload.UserVirtualCurrencyRechargeTimes.at("BE").RechargeMax, 20);
}

// Uses a bare client, since a Session would already have run frames in its constructor. The Pre
// event fires inside the call, while the callback waits for the next drain even though the server
// is in the same process. Callers can therefore rely on never being called back before the request
// function returns.
TEST(LocalServer, AnswersArriveOnALaterFrameWithEvents) {
  auto server = std::make_shared<LocalServer>(Settings());
  PlayFabClient client(server);
  std::vector<ApiProcessingEventType> events;
  auto listening =
      client.AddApiProcessingListener([&](const ApiProcessingEventArgs& args) { events.push_back(args.EventType); });
  bool answered = false;
  LoginWithCustomIDRequest request;
  request.CustomId = "abc";
  request.CreateAccount = true;
  auto handle = client.LoginWithCustomID(
      request, [&](const LoginResult&) { answered = true; }, nullptr);
  EXPECT_FALSE(answered);
  EXPECT_EQ(events, std::vector<ApiProcessingEventType>{ApiProcessingEventType::Pre});
  engine::MainThreadQueue::Drain();
  EXPECT_TRUE(answered);
  EXPECT_EQ(events.back(), ApiProcessingEventType::Post);
  EXPECT_TRUE(client.IsClientLoggedIn());
}

// The first write is marked public and the second leaves the permission at its default. The owner
// reads both, while another player asking by id gets just the public key, with the private one
// left out instead of reported as an error.
TEST(LocalServer, UserDataRoundTripAndOtherPlayersSeePublicKeysOnly) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server, "me");
  Session other(server, "other");
  UpdateUserDataRequest write;
  write.Data = {{"Sex", "Female"}, {"L", "3"}};
  write.Permission = UserDataPermission::Public;
  ASSERT_TRUE((me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, write).first));
  UpdateUserDataRequest secret;
  secret.Data = {{"Notes", "mine"}};
  ASSERT_TRUE((me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, secret).first));

  auto mine = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{}).first;
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Data.at("Sex").Value, "Female");
  EXPECT_EQ(mine->Data.at("Notes").Value, "mine");
  auto theirs =
      other.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{me.login.PlayFabId, {}}).first;
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->Data.count("Sex"), 1u);
  EXPECT_EQ(theirs->Data.count("Notes"), 0u);

  // Experience is the server's to write.
  UpdateUserDataRequest cheat;
  // One protected key is enough to have the write refused with InvalidParams.
  cheat.Data = {{"E", "999999"}};
  auto [ok, error] = me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, cheat);
  EXPECT_FALSE(ok);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error, PlayFabErrorCode::InvalidParams);
}

TEST(LocalServer, PurchaseMovesMoneyAndItemTogether) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  // The fields are catalog, store, item, currency and the price the client expects to pay. The
  // server compares that price with the store's own, so the client cannot set it.
  PurchaseItemRequest buy{"Items", "Market", "5001", "SC", 150};
  auto [bought, error] = me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem, buy);
  ASSERT_TRUE(bought) << (error ? error->ErrorMessage : "");
  // 500 to start with, less the price of 150.
  EXPECT_EQ(me.Balances().at("SC"), 350);
  EXPECT_EQ(me.Owned("5001"), 1);

  // A price that is not the store's is refused and changes nothing.
  PurchaseItemRequest cheap{"Items", "Market", "5001", "SC", 1};
  EXPECT_FALSE((me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem, cheap).first));
  EXPECT_EQ(me.Balances().at("SC"), 350);
  EXPECT_EQ(me.Owned("5001"), 1);
}

TEST(LocalServer, PurchaseWithoutFundsIsRefusedAndChangesNothing) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  // The price of 2000 is well above the starting 500. The checks that follow look at the other
  // currency and at item 3001 too, so that a half-applied purchase would show.
  PurchaseItemRequest bundle{"Items", "Chests", "7001", "SC", 2000};
  auto [bought, error] = me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem, bundle);
  EXPECT_FALSE(bought);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error, PlayFabErrorCode::InsufficientFunds);
  EXPECT_EQ(error->ErrorName, "InsufficientFunds");
  EXPECT_EQ(me.Balances().at("SC"), 500);
  EXPECT_EQ(me.Balances().at("HC"), 50);
  EXPECT_EQ(me.Owned("3001"), 0);
}

// Eight purchases are sent before any frame runs, which is why the client is used directly: Call
// would finish each one before sending the next. At 100 apiece, 500 coins pay for five, and the
// funds must be checked for each purchase in turn, not once for the whole queue.
TEST(LocalServer, ManyQueuedPurchasesNeverOverspend) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  int succeeded = 0;
  int refused = 0;
  for (int i = 0; i < 8; ++i) {
    me.client.PurchaseItem(
        PurchaseItemRequest{"Items", "Market", "3001", "SC", 100}, [&](const PurchaseItemResult&) { ++succeeded; },
        [&](const PlayFabError&) { ++refused; });
  }
  RunFrames();
  EXPECT_EQ(succeeded, 5);
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(me.Balances().at("SC"), 0);
  EXPECT_EQ(me.Owned("3001"), 5);
}

// Follows one level from start to reward and then sends the completion again. The start takes 4 of
// the 20 energy, and the completion pays 45 SC and 5 HC. The repeat must return the stored answer,
// because a client that lost the first one cannot know whether it was paid.
TEST(LocalServer, StartAndCompleteLevelTakesEnergyAndGrantsOnce) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  // A null friend id means playing without a friend, the same as leaving the key out.
  const auto start = me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}, {"FriendPlayFabId", nullptr}});
  ASSERT_TRUE(start);
  EXPECT_EQ((*start)["CanStart"], true);
  EXPECT_EQ(me.Balances().at("BE"), 16);

  const nlohmann::json completion = {
      {"LevelId", 0}, {"Rating", "A"}, {"CompletedAchievements", {101}}, {"GameMode", "Story"}};
  const auto rewards = me.Script("completeLevel", std::optional<nlohmann::json>(completion));
  ASSERT_TRUE(rewards);
  ASSERT_FALSE((*rewards)["LevelRewards"].empty());
  EXPECT_EQ(me.Balances().at("SC"), 500 + 45);
  EXPECT_EQ(me.Balances().at("HC"), 50 + 5);

  // Sent again (a replay after a lost answer): the same answer, nothing granted twice.
  const auto again = me.Script("completeLevel", std::optional<nlohmann::json>(completion));
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *rewards);
  EXPECT_EQ(me.Balances().at("SC"), 545);
  EXPECT_EQ(me.Balances().at("HC"), 55);

  // The repeat must not add a second entry either, so one record is expected, holding the rating
  // and the achievements reached.
  const auto levels = me.ReadOnly("CompletedLevels");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]["R"], "A");
  EXPECT_EQ(levels[0]["CA"], nlohmann::json::array({101}));
  // User data values are text, so the numbers are compared as strings. The 90 experience is from
  // one completion, and it is not yet enough for level 2.
  auto data = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{{}, {"E", "L"}}).first->Data;
  EXPECT_EQ(data.at("E").Value, "90");
  EXPECT_EQ(data.at("L").Value, "1");
}

TEST(LocalServer, LevelStartRefusals) {
  // The test owns the clock, and the server reads it by reference. It is declared before the
  // server so that it outlives it.
  std::int64_t now = 1'700'000'000'000;
  auto settings = Settings();
  settings.Clock = [&now] { return now; };
  auto server = std::make_shared<LocalServer>(settings);
  Session me(server);
  struct Case {
    nlohmann::json argument;
    // Kept as JSON because refusals carry either a number or, when energy runs out, a name.
    nlohmann::json errorCode;
  };
  const Case refused[] = {
      {{{"LevelId", 1}}, 3},                                // needs level 0 passed
      {{{"LevelId", 77}}, 2},                               // no such level
      {{{"LevelId", 0}, {"FriendPlayFabId", "nobody"}}, 4}, // not a friend
  };
  for (const auto& c : refused) {
    const auto answer = me.Script("startStoryLevelTest", std::optional<nlohmann::json>(c.argument));
    // A refused start is still a successful call: the reason is in the answer, and no error is
    // raised.
    ASSERT_TRUE(answer) << c.argument;
    EXPECT_EQ((*answer)["CanStart"], false) << c.argument;
    EXPECT_EQ((*answer)["ErrorCode"], c.errorCode) << c.argument;
  }
  // None of the three refusals may have cost energy, or the count of five starts below would not
  // hold.
  EXPECT_EQ(me.Balances().at("BE"), 20);
  // 20 energy at 4 a start (a minute apart, so none is a replay and little refills).
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ((*me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}}))["CanStart"], true) << i;
    now += 60'000;
  }
  const auto out = me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}});
  EXPECT_EQ((*out)["CanStart"], false);
  EXPECT_EQ((*out)["ErrorCode"], "NotEnoughEnergy");
  // Five minutes have passed since the first start without a unit coming back, so the five starts
  // used exactly 5 * 4 = 20.
  EXPECT_EQ(me.Balances().at("BE"), 0);
  now += 600'000; // one unit refills
  EXPECT_EQ(me.Balances().at("BE"), 1);
}

// Each name gets its own release server, so a call that did get through could not affect the next
// one. All of them receive the argument of addResources; the others are refused by name, whatever
// they are sent. The last part shows the same call working on a debug server, which proves that
// the build decides and not the request.
TEST(LocalServer, DebugFunctionsAnswerOnlyOnADebugServer) {
  for (const char* name : {"unlockAllCharacters", "unlockAllTrainers", "unlockAllLevels", "addResources"}) {
    auto release = std::make_shared<LocalServer>(Settings(ServerBuild::Release));
    Session me(release);
    std::optional<PlayFabError> error;
    const auto answer =
        me.Script(name, nlohmann::json{{"CurrencyId", "HC"}, {"Amount", 1000}, {"Increase", true}}, &error);
    EXPECT_FALSE(answer) << name;
    ASSERT_TRUE(error) << name;
    EXPECT_EQ(error->Error, PlayFabErrorCode::CloudScriptForbidden) << name;
    EXPECT_EQ(me.Balances().at("HC"), 50);
  }
  auto debug = std::make_shared<LocalServer>(Settings(ServerBuild::Debug));
  Session tester(debug);
  ASSERT_TRUE(
      tester.Script("addResources", nlohmann::json{{"CurrencyId", "HC"}, {"Amount", 1000}, {"Increase", true}}));
  // 50 to start with plus 1000. Taking 5000 away then stops at zero.
  EXPECT_EQ(tester.Balances().at("HC"), 1050);
  tester.Script("addResources", nlohmann::json{{"CurrencyId", "HC"}, {"Amount", 5000}, {"Increase", false}});
  EXPECT_EQ(tester.Balances().at("HC"), 0); // never below zero
}

// The two inner scopes stand for two runs of the game. Both the server and its session must be
// gone before the second scope opens the file, since the session also holds the server.
TEST(LocalServer, StateSurvivesARestartOnTheSameFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("marivel-backend-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "backend.sqlite").string();
  std::string playerId;
  {
    auto server = std::make_shared<LocalServer>(Settings(ServerBuild::Release, path));
    Session me(server, "phone");
    playerId = me.login.PlayFabId;
    me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem,
                                PurchaseItemRequest{"Items", "Market", "3001", "SC", 100});
    UpdateUserDataRequest write;
    // The value is itself a JSON string, so its inner quotes are part of the data and must come
    // back unchanged.
    write.Data = {{"Language", "\"French\""}};
    me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, write);
    me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}});
    me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "S"}, {"GameMode", "Story"}});
  }
  {
    auto server = std::make_shared<LocalServer>(Settings(ServerBuild::Release, path));
    Session me(server, "phone");
    EXPECT_EQ(me.login.PlayFabId, playerId);
    EXPECT_FALSE(me.login.NewlyCreated);
    // 500 to start with, less 100 for the drink, plus 60 for the level, where an S pays more than
    // the 45 of an A.
    EXPECT_EQ(me.Balances().at("SC"), 500 - 100 + 60);
    EXPECT_EQ(me.Owned("3001"), 1);
    EXPECT_EQ(me.ReadOnly("CompletedLevels")[0]["R"], "S");
    auto data = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{}).first->Data;
    EXPECT_EQ(data.at("Language").Value, "\"French\"");
  }
  std::filesystem::remove_all(folder);
}

// The switch is set after the login, so the purchase is the call it hits. The failure has to reach
// both the request's own callback and the client's error listener, once each, and it must name the
// endpoint that failed.
TEST(LocalServer, NoServiceSwitchFailsTheNextCallsWith1123) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  std::vector<std::pair<int, PlayFabErrorCode>> heard;
  auto listening = me.client.AddApiErrorListener(
      [&](const std::shared_ptr<const void>&, const PlayFabError& e) { heard.emplace_back(e.HttpCode, e.Error); });
  server->FailNextCalls(1);
  auto [first, error] = me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem,
                                                    PurchaseItemRequest{"Items", "Market", "3001", "SC", 100});
  EXPECT_FALSE(first);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->HttpCode, 400);
  EXPECT_EQ(static_cast<int>(error->Error), 1123);
  EXPECT_EQ(error->ApiEndpoint, "PurchaseItem");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(me.Balances().at("SC"), 500); // the failed call changed nothing; this one went through
}

// An answer normally arrives on the first drain. A delay of 3 adds three frames before it, so
// drains one to three stay silent and the fourth delivers. The delay is set after the login so
// that the session is opened at normal speed.
TEST(LocalServer, SlowAnswerSwitchHoldsAnswersForFrames) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  server->SetAnswerDelayFrames(3);
  bool answered = false;
  me.client.GetTime(
      GetTimeRequest{}, [&](const GetTimeResult&) { answered = true; }, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    engine::MainThreadQueue::Drain();
    EXPECT_FALSE(answered) << frame;
  }
  engine::MainThreadQueue::Drain();
  EXPECT_TRUE(answered);
}

// Buying a box opens it at once: the answer lists the box first and then the item drawn from it,
// which names the box's instance as its parent. The test accepts any of the three possible items,
// so it does not depend on the seed, but it insists that exactly one was granted.
TEST(LocalServer, LootBoxesDrawFromTheirDropTable) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session me(server);
  auto [bought, error] = me.Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem,
                                                     PurchaseItemRequest{"Items", "Chests", "7101", "SC", 150});
  ASSERT_TRUE(bought) << (error ? error->ErrorMessage : "");
  ASSERT_EQ(bought->Items.size(), 2u);
  EXPECT_EQ(bought->Items[0].ItemClass, "Lootbox");
  const auto& drawn = bought->Items[1];
  EXPECT_EQ(drawn.BundleParent, bought->Items[0].ItemInstanceId);
  EXPECT_TRUE(drawn.ItemId == "5001" || drawn.ItemId == "5002" || drawn.ItemId == "5003") << drawn.ItemId;
  EXPECT_EQ(me.Owned("5001") + me.Owned("5002") + me.Owned("5003"), 1);
  EXPECT_EQ(me.Balances().at("SC"), 350);
}

// Players are told apart by their ids, so a display name need not be unique.
TEST(LocalServer, DuplicateDisplayNamesAreAccepted) {
  auto server = std::make_shared<LocalServer>(Settings());
  Session first(server, "one");
  Session second(server, "two");
  for (auto* session : {&first, &second}) {
    auto [named, error] = session->Call<UpdateUserTitleDisplayNameResult>(&PlayFabClient::UpdateUserTitleDisplayName,
                                                                          UpdateUserTitleDisplayNameRequest{"Dancer"});
    EXPECT_TRUE(named) << (error ? error->ErrorMessage : "");
  }
}

// Requests sent at once from several threads: purchases racing level rewards and pending-reward
// collections on one wallet. Every grant that was answered must be in the balance, and no
// purchase may pass the money there was.
TEST(LocalServer, ConcurrentPurchasesAndGrantsKeepTheWalletExact) {
  // Atomic because requests sent from several threads may read the clock at the same time.
  std::atomic<std::int64_t> now{servertest::Start};
  auto settings = Settings();
  // Every reading of the clock is 31 s later, so no request is mistaken for a replay of another.
  settings.Clock = [&now] { return now.fetch_add(31'000); };
  auto server = std::make_shared<LocalServer>(settings);
  Session me(server);
  // The threads bypass the client and talk to the server directly, so each request has to carry
  // the session ticket itself.
  const std::string ticket = me.login.SessionTicket;
  const auto script = [&](const char* name, nlohmann::json argument) {
    return BackendRequest{
        "ExecuteCloudScript",
        ticket,
        {{"FunctionName", name}, {"FunctionParameter", std::move(argument)}, {"GeneratePlayStreamEvent", true}}};
  };
  // The buyers ask for 3 * 12 * 100 = 3600 SC. Against that stand 500 at the start, 20 * 5 = 100
  // from pending rewards and whatever the levels pay, so some purchases have to fail.
  constexpr int Buyers = 3;
  constexpr int PurchasesEach = 12;
  constexpr int Levels = 10;
  constexpr int Pending = 20;

  // Answers are counted on the main thread, where they are delivered.
  int bought = 0;
  int refused = 0;
  std::int64_t levelCoins = 0;
  int collected = 0;
  std::vector<std::thread> threads;
  for (int buyer = 0; buyer < Buyers; ++buyer) {
    threads.emplace_back([&] {
      for (int i = 0; i < PurchasesEach; ++i) {
        server->Send({"PurchaseItem",
                      ticket,
                      {{"CatalogVersion", "Items"},
                       {"StoreId", "Market"},
                       {"ItemId", "3001"},
                       {"VirtualCurrency", "SC"},
                       {"Price", 100}}},
                     [&](BackendAnswer answer) { answer.Error ? ++refused : ++bought; });
      }
    });
  }
  threads.emplace_back([&] {
    for (int i = 0; i < Levels; ++i) {
      // Start and completion go out from one thread, which keeps each completion behind its start
      // while the other threads push requests in between.
      server->Send(script("startStoryLevelTest", {{"LevelId", 0}}), [](BackendAnswer) {});
      server->Send(script("completeLevel", {{"LevelId", 0}, {"Rating", "C"}, {"GameMode", "Story"}}),
                   [&](BackendAnswer answer) {
                     // The lookup gives null when the answer holds no rewards, and looping over
                     // null does nothing, so such a completion adds no coins.
                     const auto& rewards = answer.Result["FunctionResult"]["LevelRewards"];
                     for (const auto& reward : rewards) {
                       if (reward["Id"] == "SC") levelCoins += reward["Amount"].get<int>();
                     }
                   });
    }
  });
  threads.emplace_back([&] {
    for (int i = 0; i < Pending; ++i) {
      // The reward is added by a direct call on the server and not by a request, so this path
      // races the queued ones too.
      server->AddPendingReward(me.Id(), "SC", 5, 2);
      // Collects after every fifth reward, at i = 4, 9, 14 and 19, so the last collection follows
      // the last reward.
      if (i % 5 == 4) server->Send(script("collectAllPendingRewards", nullptr), [](BackendAnswer) {});
    }
  });
  // The threads must be joined before the frames run: the callbacks then change the plain counters
  // on this thread alone, with nothing left to race them.
  for (auto& thread : threads) thread.join();
  RunFrames();

  EXPECT_EQ(bought + refused, Buyers * PurchasesEach);
  const int stillPending = static_cast<int>(me.Document()["PendingRewards"].size());
  collected = Pending - stillPending;
  EXPECT_EQ(collected, Pending); // the last collection comes after the last grant on its thread
  EXPECT_GT(levelCoins, 0);
  const auto balance = me.Balances().at("SC");
  EXPECT_GE(balance, 0);
  // The exact sum is the real check. A lost update would leave the balance too low or too high,
  // even if every single answer looked right. With 10 purchases and 300 level coins it would be
  // 500 + 300 + 100 - 1000, which is below zero and so must not happen.
  EXPECT_EQ(balance, 500 + levelCoins + 5 * collected - 100 * bought);
  EXPECT_EQ(me.Owned("3001"), bought);
  // There was money for at most this many; the rest were refused, not overdrawn.
  EXPECT_LE(bought * 100, 500 + levelCoins + 5 * collected);
  // Makes sure that the wallet really ran short; without a refusal the limit would not have been
  // tested.
  EXPECT_GT(refused, 0);
}

} // namespace
} // namespace platform::playfab
