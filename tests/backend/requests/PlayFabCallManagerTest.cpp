/*
 * Checks how failed backend calls are tracked, held and replayed. A call is registered with its
 * request and a replay function; an answer event removes it, and an error event either drops it,
 * hands it to the no-internet popup or holds it until the dance ends. Some tests raise these
 * events by hand with plain integers as requests, others send real cloud-script calls through the
 * scripted server and let its failNext counter cause the failures. The manager's state is static,
 * so a test that changes it must put it back.
 */
#include "backend/requests/PlayFabCallManager.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "engine/core/Debug.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Marivel;
using backendtest::RunFrames;
using platform::playfab::ApiProcessingEventArgs;
using platform::playfab::ApiProcessingEventType;
using platform::playfab::PlayFabError;
using platform::playfab::PlayFabErrorCode;

// Builds the event of an answered request. The manager finds a call by its request object, so a
// test must pass the same pointer it registered; what the pointer refers to does not matter here.
ApiProcessingEventArgs Answered(const std::shared_ptr<const void>& request) {
  ApiProcessingEventArgs args;
  args.ApiEndpoint = "GetUserData";
  args.EventType = ApiProcessingEventType::Post;
  args.Request = request;
  return args;
}

PlayFabError NoService() { return PlayFabError::Make(PlayFabErrorCode::ServiceUnavailable, "no service"); }

class PlayFabCallManagerTest : public testing::Test {
protected:
  backendtest::ScriptedBackend backend;
};

TEST_F(PlayFabCallManagerTest, AnsweredCallIsForgottenAndALaterErrorOnlyWarns) {
  auto request = std::make_shared<int>(1);
  int replays = 0;
  PlayFabCallManager::Call(request, [&replays] { ++replays; });
  ApiProcessingEventArgs before = Answered(request);
  // A Pre event marks the sending of the request, not its answer, so the call must stay pending.
  before.EventType = ApiProcessingEventType::Pre;
  PlayFabCallManager::ApiProcessingEvent(before);
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 1u);

  PlayFabCallManager::ApiProcessingEvent(Answered(request));
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);

  engine::LogCapture log;
  auto error = NoService();
  error.ApiEndpoint = "GetUserData";
  // The call was already forgotten, so its replay function is gone too: the error can only be
  // logged, with no popup and no replay.
  PlayFabCallManager::ApiProcessingErrorEvent(request, error);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "No group was found for request GetUserData. Be sure to call Call method after the original call"));
  EXPECT_EQ(backend.OpenPopups(), 0);
  EXPECT_EQ(replays, 0);
}

TEST_F(PlayFabCallManagerTest, GroupOfSeveralRequestsStaysUntilEveryOneIsAnswered) {
  auto first = std::make_shared<int>(1);
  auto second = std::make_shared<int>(2);
  PlayFabCallManager::Call(std::vector<PlayFabCallManager::Request>{first, second}, nullptr);
  PlayFabCallManager::ApiProcessingEvent(Answered(first));
  ASSERT_EQ(PlayFabCallManager::PendingCount(), 1u);
  // The first answer moves the group on to index 1 but keeps it pending; only the second answer
  // removes it.
  EXPECT_EQ(PlayFabCallManager::GetGroupWithRequest(second)->CurrentRequestIndex(), 1);
  PlayFabCallManager::ApiProcessingEvent(Answered(second));
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
}

struct ErrorCase {
  const char* name;
  int httpCode;
  PlayFabErrorCode code;
  bool dancing;
  bool popup;
  std::size_t held;
};

TEST_F(PlayFabCallManagerTest, OnlyLackOfServiceIsReplayedAndDuringADanceItIsHeld) {
  // Only HTTP status 400 together with ServiceUnavailable leads to a replay. The same code with
  // status 503 does not, nor does another code with status 400. Dancing decides whether the call
  // goes to the popup or is held.
  const ErrorCase cases[] = {
      {"no service", 400, PlayFabErrorCode::ServiceUnavailable, false, true, 0},
      {"no service while dancing", 400, PlayFabErrorCode::ServiceUnavailable, true, false, 1},
      {"another backend refusal", 400, PlayFabErrorCode::InsufficientFunds, false, false, 0},
      {"another HTTP status", 503, PlayFabErrorCode::ServiceUnavailable, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend.application->IsDancing = c.dancing;
    auto request = std::make_shared<int>(0);
    PlayFabCallManager::Call(request, [] {});
    auto error = PlayFabError::Make(c.code, "refused", c.httpCode);
    PlayFabCallManager::ApiProcessingErrorEvent(request, error);
    EXPECT_EQ(backend.Popup() != nullptr, c.popup);
    EXPECT_EQ(PlayFabCallManager::HeldForDanceCount(), c.held);
    // Both routes count as queued, since the popup and the hold each lead to a replay later.
    EXPECT_EQ(PlayFabCallManager::WasQueuedForReplay(request.get()), c.popup || c.held > 0);
    // Whatever the outcome, the failed call is no longer tracked.
    EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
    // Closing the popup, ending the dance and running frames lets a held call go, so the next case
    // starts with a held count of zero.
    backend.dialogs->CloseAllOpenedDialogs();
    backend.application->IsDancing = false;
    RunFrames();
  }
}

TEST_F(PlayFabCallManagerTest, OnePopupHoldsBothFailuresAndReconnectReplaysTheLaterFirst) {
  backend.server->failNext = 2;
  std::vector<std::string> answered;
  PlayFabCloudScriptManager::GenerateSessionId([&answered] { answered.push_back("session"); });
  PlayFabCloudScriptManager::GrantDefaultCharacters([&answered] { answered.push_back("grant"); });
  RunFrames();
  EXPECT_EQ(backend.OpenPopups(), 1);
  EXPECT_TRUE(answered.empty());

  backend.Reconnect();
  // The first two entries are the failed sends in call order, the last two their replays in
  // reverse. Only the replays are answered, so "grant" arrives before "session".
  EXPECT_EQ(backend.sent.Functions(), (std::vector<std::string>{"generateSessionId", "grantDefaultCharacters",
                                                                "grantDefaultCharacters", "generateSessionId"}));
  EXPECT_EQ(answered, (std::vector<std::string>{"grant", "session"}));
  EXPECT_EQ(backend.OpenPopups(), 0);
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
}

TEST_F(PlayFabCallManagerTest, ReplayThatFailsAgainOpensANewPopup) {
  // One failure is for the first send and one for the first replay. The second reconnect gets
  // through, which makes three sends but a single answer.
  backend.server->failNext = 2;
  int answers = 0;
  PlayFabCloudScriptManager::GenerateSessionId([&answers] { ++answers; });
  RunFrames();
  backend.Reconnect();
  EXPECT_EQ(backend.OpenPopups(), 1);
  backend.Reconnect();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(backend.sent.Count("generateSessionId"), 3);
}

TEST_F(PlayFabCallManagerTest, CallFailedDuringADanceIsSentOnceWhenTheDanceIsOver) {
  backend.application->IsDancing = true;
  backend.server->failNext = 1;
  int answers = 0;
  PlayFabCloudScriptManager::GenerateSessionId([&answers] { ++answers; });
  RunFrames();
  // Extra frames while the dance goes on show that waiting alone does not send the held call
  // again.
  RunFrames();
  EXPECT_EQ(backend.OpenPopups(), 0);
  EXPECT_EQ(PlayFabCallManager::HeldForDanceCount(), 1u);
  EXPECT_EQ(backend.sent.Count("generateSessionId"), 1);

  backend.application->IsDancing = false;
  RunFrames();
  // The first run may end on the very frame that sends the held call, with its answer still
  // queued. The second run delivers it and would also reveal a repeated send.
  RunFrames();
  EXPECT_EQ(backend.sent.Count("generateSessionId"), 2);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(PlayFabCallManager::HeldForDanceCount(), 0u);
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
}

TEST_F(PlayFabCallManagerTest, WhileTheOutOfHPPopupsHoldTheDanceAFailureGoesToThePopup) {
  // The restore call itself fails here: waiting for the dance's end would wait for ever.
  backend.application->IsDancing = true;
  struct Restoring final : IHpRestorationState {
    bool IsHpRestorationSequenceActive() const override { return true; }
  };
  // With the restoration sequence active, the failure must take the popup route even though
  // IsDancing is set.
  PlayFabCallManager::SetHpRestorationState(std::make_shared<Restoring>());
  auto request = std::make_shared<int>(0);
  PlayFabCallManager::Call(request, [] {});
  PlayFabCallManager::ApiProcessingErrorEvent(request, NoService());
  EXPECT_NE(backend.Popup(), nullptr);
  EXPECT_EQ(PlayFabCallManager::HeldForDanceCount(), 0u);
  // Cleared because the state is set through a static function and would otherwise change the
  // dance rule for later tests.
  PlayFabCallManager::SetHpRestorationState(nullptr);
}

TEST_F(PlayFabCallManagerTest, CallWithoutReplayOpensNoPopupAndRecallOnlyLogs) {
  auto request = std::make_shared<int>(0);
  // A null replay function is allowed, but then there is nothing a popup could repeat, so the
  // failure must not be queued.
  PlayFabCallManager::Call(request, nullptr);
  PlayFabCallManager::ApiProcessingErrorEvent(request, NoService());
  EXPECT_EQ(backend.OpenPopups(), 0);
  EXPECT_FALSE(PlayFabCallManager::WasQueuedForReplay(request.get()));

  engine::LogCapture log;
  PlayFabActionsGroup({request}, nullptr).Recall();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PlayFab] Recall"));
  EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(PlayFabCallManagerTest, WithoutADialogManagerTheFailureIsNotClaimedForReplay) {
  // Without a dialog manager no popup can offer the reconnect that starts a replay, so the call
  // must not be reported as queued; the failure is logged as an error instead.
  Common::Container::ContainerManager::Remove<DialogManager>();
  auto request = std::make_shared<int>(0);
  PlayFabCallManager::Call(request, [] {});
  engine::LogCapture log;
  PlayFabCallManager::ApiProcessingErrorEvent(request, NoService());
  EXPECT_FALSE(PlayFabCallManager::WasQueuedForReplay(request.get()));
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error, "no-internet popup"));
}

} // namespace
