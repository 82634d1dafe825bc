/*
 * Checks the player-data manager against an in-memory local server, from both sides: what the
 * server ends up storing and what the logged-in account object holds. A server-backed test starts
 * with a PlayerBackendSession, which installs the client, registers the account and logs in before
 * the static manager calls are used. Those calls answer through callbacks, so a test sets a flag
 * in the callback, advances frames with RunUntil and reads the results afterwards. Write seeds the
 * server without touching the account, and StoredUserData reads it back the same way.
 */
#include "backend/user/PlayFabUserManager.h"

#include "engine/core/Debug.h"
#include "progression/dancers/Character.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using backendtest::PlayerBackendSession;
using backendtest::RunUntil;
using Marivel::PlayFabUserManager;

// The player's user data as the backend holds it now.
std::map<std::string, std::string> StoredUserData() {
  // Asks the server, not the account, so a test sees what was really stored. A key that is absent
  // stays out of the map, and reading it with [] then gives an empty string.
  std::map<std::string, std::string> values;
  bool done = false;
  PlayFabUserManager::GetUserData([&](const PlayFabUserManager::UserData& data) {
    for (const auto& [key, record] : data) {
      values[key] = record.Value;
    }
    done = true;
  });
  EXPECT_TRUE(RunUntil([&] { return done; }));
  return values;
}

// Returns void because ASSERT_TRUE needs it; a failed wait leaves this helper but not the calling
// test. No error callback is passed, so a refused write shows up as a wait that runs out.
void Write(std::map<std::string, std::string> data) {
  bool done = false;
  PlayFabUserManager::UpdateUserData(
      std::move(data), [&] { done = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return done; }));
}

TEST(PlayFabUserManager, TutorialsAreSavedOnlyOnceReadAndCanBeCleared) {
  PlayerBackendSession session;
  // Written straight to the server, so the session's account still has its unread, empty lists
  // when the save below runs.
  Write({{PlayFabUserManager::COMPLETED_TUTORIALS_IDS, "[4,9]"}});

  // Before the lists were read from the backend, a save (an early pause) must not wipe them.
  bool called = false;
  PlayFabUserManager::SaveTutorialsData([&] { called = true; });
  // No frame is advanced before this check, so the answer has to come from inside the
  // SaveTutorialsData call itself.
  EXPECT_TRUE(called) << "nothing to send still answers";
  EXPECT_EQ(StoredUserData()[PlayFabUserManager::COMPLETED_TUTORIALS_IDS], "[4,9]");

  bool refreshed = false;
  PlayFabUserManager::RefreshTutorialsData([&] { refreshed = true; });
  ASSERT_TRUE(RunUntil([&] { return refreshed; }));
  // This read is what permits later saves: from here on the account's lists count as known values.
  EXPECT_EQ(session.account->CompletedTutorialsIds(), (std::vector<int>{4, 9}));

  // Cleared steps stay cleared.
  session.account->CompletedTutorialsIds().clear();
  session.account->TutorialModeFinished[1] = true;
  bool saved = false;
  // The same call that sent nothing before the read now sends the emptied list as "[]", so an
  // empty list is not mistaken for an unread one.
  PlayFabUserManager::SaveTutorialsData([&] { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  const auto stored = StoredUserData();
  EXPECT_EQ(stored.at(PlayFabUserManager::COMPLETED_TUTORIALS_IDS), "[]");
  EXPECT_EQ(stored.at(PlayFabUserManager::TUTORIAL_MODE_FINISHED), "[false,true,false,false]");
}

TEST(PlayFabUserManager, ADocumentWithoutDancersLeavesTheOwnedDancers) {
  PlayerBackendSession session;
  // This dancer exists in the local account alone. A refresh that took missing data for an empty
  // list would remove it.
  session.account->Characters.push_back(std::make_shared<Marivel::Character>("1001", "owned-instance"));
  bool done = false;
  PlayFabUserManager::RefreshPlayerCharacters(true, true, true, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_EQ(session.account->Characters.size(), 1u);
  EXPECT_EQ(session.account->Characters[0]->InstanceId, "owned-instance");
}

TEST(PlayFabUserManager, ReadsLevelAndExperienceWithTheirDefaultsAndRefusesUnreadableValues) {
  PlayerBackendSession session;
  struct Case {
    std::map<std::string, std::string> data;
    bool readable;
    int level;
    int experience;
  };
  // The cases share one session and run in order, because written keys stay on the server. The
  // empty case must come first, while "L" is still unset; later "four" overwrites "4".
  const Case cases[] = {
      {{}, true, 1, 0},
      {{{"L", "4"}}, true, 4, 0}, // "E" is the backend's own key
      {{{"L", "four"}}, false, 0, 0},
  };
  for (const auto& c : cases) {
    if (!c.data.empty()) {
      Write(c.data);
    }
    // 9 and 999 match no expected result, so a readable case has to replace both numbers, and an
    // unreadable one is seen to leave the level at 9.
    session.account->InitializeExperienceModel(9, 999);
    bool done = false;
    bool failed = false;
    PlayFabUserManager::RefreshUserExperienceAndLevel([&] { done = true; }, {},
                                                      [&](const PlayFabUserManager::Error&) { failed = true; });
    // Waiting for either callback lets a failed read end the wait at once; the next line then
    // tells which of the two answered.
    ASSERT_TRUE(RunUntil([&] { return done || failed; }));
    EXPECT_EQ(failed, !c.readable);
    if (c.readable) {
      EXPECT_EQ(session.account->ExperienceModel->Level, c.level);
      EXPECT_EQ(session.account->ExperienceModel->Experience, c.experience);
    } else {
      EXPECT_EQ(session.account->ExperienceModel->Level, 9) << "an unreadable value changes nothing";
    }
  }
}

TEST(PlayFabUserManager, CurrentCharactersAreReadIgnoringTheKeysCaseAndStayWithoutTheKey) {
  PlayerBackendSession session;
  // The server has no such key yet, so the first refresh must answer and still leave this list
  // alone.
  session.account->CurrentCharacters = {"kept"};
  bool done = false;
  PlayFabUserManager::RefreshUserCurrentCharacters([&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(session.account->CurrentCharacters, (std::vector<std::string>{"kept"}));

  Write({{"playerCurrentCharacters", "a1 b2"}});
  // Without this reset the wait below would end at once on the first refresh's answer, before the
  // new list has arrived.
  done = false;
  PlayFabUserManager::RefreshUserCurrentCharacters([&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  // The stored text is split at the space: "a1 b2" becomes two entries.
  EXPECT_EQ(session.account->CurrentCharacters, (std::vector<std::string>{"a1", "b2"}));
}

TEST(PlayFabUserManager, ARefusedNewAccountSaveAnswersItsErrorCallback) {
  PlayerBackendSession session;
  session.account->SetPlayerName("ab"); // the backend wants 3 to 25 characters
  bool saved = false;
  bool refused = false;
  PlayFabUserManager::SaveNewlyCreatedAccount([&] { saved = true; }, [&] { refused = true; });
  ASSERT_TRUE(RunUntil([&] { return saved || refused; }));
  EXPECT_TRUE(refused);

  session.account->SetPlayerName("Dancing Queen");
  session.account->SetSex(Marivel::Sexes::Female);
  PlayFabUserManager::SaveNewlyCreatedAccount([&] { saved = true; }, [&] { refused = true; });
  // Waits for `saved` alone: `refused` is still true from the first call, so a wait on either flag
  // would return before the second answer.
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  EXPECT_EQ(StoredUserData()[PlayFabUserManager::SEX], "Female");
}

TEST(PlayFabUserManager, LanguageTextRoundTrips) {
  for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
    EXPECT_EQ(PlayFabUserManager::LanguageFromJson(PlayFabUserManager::LanguageToJson(language)), language);
  }
  // Besides the quoted name the reader takes a bare number, while an unknown name throws instead
  // of falling back to some default language.
  EXPECT_EQ(PlayFabUserManager::LanguageFromJson("2"), engine::SystemLanguage::Russian);
  EXPECT_THROW(PlayFabUserManager::LanguageFromJson("\"Klingon\""), Common::Serialization::JsonException);
}

} // namespace
