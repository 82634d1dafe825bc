/*
 * Checks store sign-in, where a request is answered through a callback on a later tick. Configure
 * has to come first and its first call wins; the account then decides whether a silent attempt
 * succeeds. Configuration, account and signed-in user are static state shared by all callers.
 */
#include "platform/store/StoreSignIn.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::store;

TEST(StoreSignInTest, SignInAnswersOnALaterFrameWithTheAuthCodeOnlyWhenAskedFor) {
  StoreSignIn::Configure({true, false, {"profile"}, true});
  StoreSignIn::Configure({false, false, {}, false}); // ignored: one-time set-up
  EXPECT_TRUE(StoreSignIn::Config().requestServerAuthCode);

  // The empty optional tells "no answer yet" apart from a refused sign-in.
  std::optional<bool> result;
  StoreSignIn::Authenticate(SignInMode::Silent, [&](bool ok) { result = ok; });
  EXPECT_FALSE(result.has_value());
  engine::Engine::Tick(0.016f);
  ASSERT_EQ(result, true);
  EXPECT_EQ(StoreSignIn::LocalUserId(), "local-store-player");
  EXPECT_EQ(StoreSignIn::GetServerAuthCode(), "local-server-auth-code");

  StoreSignIn::SignOut();
  EXPECT_EQ(StoreSignIn::GetServerAuthCode(), "");
  StoreAccount account;
  account.silentSucceeds = false;
  StoreSignIn::SetAccount(account);
  // The result still holds true from the first sign-in, so a false below can only come from this
  // callback.
  StoreSignIn::Authenticate(SignInMode::Silent, [&](bool ok) { result = ok; });
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(result, false);
  // The same account refuses only the silent mode, so a caller can fall back to the interactive
  // one.
  StoreSignIn::Authenticate(SignInMode::Interactive, [&](bool ok) { result = ok; });
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(result, true);
}

TEST(StoreSignInTest, SignInBeforeTheSetUpFails) {
  std::optional<bool> result;
  // Without Configure the callback still comes, with false, so a waiting caller is not left
  // hanging.
  StoreSignIn::Authenticate(SignInMode::Interactive, [&](bool ok) { result = ok; });
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(result, false);
}

} // namespace
