/*
 * Exercises the player account as the server's answers arrive: inventory, saved dancers and staff,
 * currencies and progress. Each test feeds data through a setter, then checks the model, the
 * events and the ordered call list of the fake backend. New items become dancers or staff, are
 * saved, and only then are removed as items. The catalog, container, clock and timer are shared
 * state, so the fixture and the tests set up what they need before the account acts.
 */
#include "progression/account/PlayerAccount.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/timer/GlobalTimer.h"
#include "tests/progression/AccountTestSupport.h"
#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;
using Testing::FakeAccountBackend;
using Calls = std::vector<std::string>;

class PlayerAccountTest : public ::testing::Test {
protected:
  // The catalog comes first, because the account looks up item ids such as "100" in it when it
  // builds dancers and staff.
  void SetUp() override {
    Testing::SetUpDancerCatalog();
    account = Testing::MakeLocalAccount(backend);
  }

  // Initialised before SetUp runs, and fresh for each test, so the call list starts empty.
  std::shared_ptr<FakeAccountBackend> backend = std::make_shared<FakeAccountBackend>();
  std::shared_ptr<PlayerAccount> account;
};

TEST_F(PlayerAccountTest, NewAccountHasAnEmptyWalletAndFourFalseTutorialFlags) {
  EXPECT_EQ(account->PlayerName(), "Dancer");
  EXPECT_FALSE(account->HasSex());
  // The order is fixed: index 0 is PE and index 1 is BE, and later tests use these positions
  // directly.
  ASSERT_EQ(account->Energy.size(), 2u);
  EXPECT_EQ(account->Energy[0].ResourceType, ResourceType::PE);
  EXPECT_EQ(account->Energy[1].ResourceType, ResourceType::BE);
  EXPECT_EQ(account->HardCurrency->Value, 0);
  EXPECT_EQ(account->TutorialModeFinished, (std::array<bool, 4>{}));
}

TEST_F(PlayerAccountTest, NewDancerAndStaffAreSavedAndTheCallbackRunsAfterTheLastSave) {
  // Holding the saves opens the gap between asking and answering, in which nothing may be removed
  // and the callback may not run.
  backend->answer = FakeAccountBackend::Answer::Hold;
  int callbacks = 0;
  account->SetInventory({{"100", "inst-a", std::nullopt}, {"200", "staff-a", std::nullopt}, {"300", "drink", 3}},
                        [&] { ++callbacks; });
  // Staff are saved before dancers, one of each. The drink needs no save.
  EXPECT_EQ(backend->calls, (Calls{"SavePersonnel:1", "SaveCharacters:1"}));
  EXPECT_EQ(callbacks, 0);
  // Both saves succeed now. Only after that are the source items removed, so a lost save cannot
  // cost the player a dancer.
  backend->ReleaseHeld();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(backend->calls,
            (Calls{"SavePersonnel:1", "SaveCharacters:1", "RemoveAllPersonnelItems", "RemoveAllCharactersItems"}));
  EXPECT_EQ(account->Inventory.GetAmountOfItem("300"), 3);
  ASSERT_EQ(account->Characters.size(), 1u);
  EXPECT_EQ(account->Characters[0]->ExperienceModel.Level, 1);
  // The starting rarity comes from the catalog entry: 1 for the dancer here and 2 for the staff
  // member below.
  EXPECT_EQ(account->Characters[0]->ExperienceModel.Rarity, 1);
  ASSERT_EQ(account->Personnel.size(), 1u);
  EXPECT_EQ(account->Personnel[0]->ExperienceModel.Rarity, 2);
}

TEST_F(PlayerAccountTest, FailedSaveEndsTheInventoryStepAndKeepsTheItems) {
  // The failure arrives inside SetInventory, so everything can be checked as soon as it returns.
  backend->answer = FakeAccountBackend::Answer::Fail;
  engine::LogCapture log;
  int callbacks = 0;
  account->SetInventory({{"100", "inst-a", std::nullopt}}, [&] { ++callbacks; });
  // The callback marks the end of the step, not its success; a caller waiting for it must not hang
  // after a failed save.
  EXPECT_EQ(callbacks, 1);
  // No removal: the dancer item must stay until a save succeeded.
  EXPECT_EQ(backend->calls, (Calls{"SaveCharacters:1"}));
  EXPECT_TRUE(Testing::HasLogLine(log, engine::LogLevel::Error, "saving the dancers failed"));
}

TEST_F(PlayerAccountTest, InventoryWithoutDancerItemsAsksToRemoveThemWhenCountsDiffer) {
  // The account starts with one dancer from a save, so the inventory below has something to match.
  account->SetCharactersFromSave({Social::SaveData::CharacterSaveData("inst-a", "100", 2, 5, 1, 0, {})}, true, true,
                                 true);
  int callbacks = 0;
  account->SetInventory({{"100", "INST-A", std::nullopt}}, [&] { ++callbacks; });
  // Same instance id in other letters: no new dancer, counts agree, nothing to do.
  EXPECT_EQ(account->Characters.size(), 1u);
  EXPECT_TRUE(backend->calls.empty());
  // Now the account has one dancer and the inventory has none. The counts differ, so removal is
  // requested, yet the known dancer needs no new save.
  account->SetInventory({}, [&] { ++callbacks; });
  EXPECT_EQ(backend->calls, (Calls{"RemoveAllCharactersItems"}));
  // The callback ran for both calls, even though neither had a save to wait for.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(PlayerAccountTest, SavedDancersRebuildAnEmptyAccountAndUpdateAFilledOne) {
  using Social::SaveData::CharacterSaveData;
  // The numbers are level, experience, ability level and ability experience. Qualification is not
  // among them and is set on its own below.
  CharacterSaveData female("inst-a", "100", 3, 40, 2, 7, {"", "staff-a"});
  female.Qualification = 1;
  // The account is empty, so each record becomes a new dancer.
  account->SetCharactersFromSave({female, CharacterSaveData("inst-b", "101", 1, 0, 1, 0, {})}, false, false, false);
  ASSERT_EQ(account->Characters.size(), 2u);
  EXPECT_EQ(account->Characters[0]->ExperienceModel.Qualification, 1);
  // The record had two equipment places; the list is filled up with empty strings to four, and the
  // position of each entry is kept.
  EXPECT_EQ(account->Characters[0]->CurrentEquipment, (std::vector<std::string>{"", "staff-a", "", ""}));

  int changes = 0;
  // The handler hangs on the existing dancer object, so it can fire only if the load updates that
  // object instead of making a new one.
  account->Characters[0]->OnCharacterChangedEvent.Add([&] { ++changes; });
  CharacterSaveData updated("inst-a", "100", 5, 90, 3, 1, {"staff-b"});
  // On a filled account the records are matched by instance id: matching dancers are updated,
  // those without a record are dropped and unknown records are ignored.
  account->SetCharactersFromSave({updated, CharacterSaveData("inst-new", "101", 1, 0, 1, 0, {})}, true, true, true);
  ASSERT_EQ(account->Characters.size(), 1u); // inst-b dropped, inst-new not added
  EXPECT_EQ(account->Characters[0]->ExperienceModel.Level, 5);
  EXPECT_EQ(account->Characters[0]->ExperienceModel.Experience, 90);
  EXPECT_EQ(account->Characters[0]->AbilityExperienceModel.Level, 3);
  EXPECT_EQ(account->Characters[0]->CurrentEquipment[0], "staff-b");
  // One load raises the event twice, so a listener must cope with repeated calls.
  EXPECT_EQ(changes, 2);
}

TEST_F(PlayerAccountTest, SaveRecordsUseTheirShortKeysAndRoundTrip) {
  // A null callback is accepted when the caller does not need to know about the end.
  account->SetInventory({{"100", "inst-a", std::nullopt}}, nullptr);
  const auto& dancer = *account->Characters[0];
  const std::string json =
      JsonSerializer::Serialize(dancer.ToSaveData(), Common::Serialization::JsonFormat::Compressed);
  // The text is compared as a whole, so key names, their order and the four empty equipment places
  // are all part of the format. A renamed key would make existing saves unreadable.
  EXPECT_EQ(json, R"({"IId":"inst-a","Id":"100","L":1,"E":0,"AL":1,"AE":0,"Q":0,"QE":0,"CE":["","","",""]})");

  // Staff keep their experience in a nested object and have a rarity of their own, unlike the flat
  // dancer record.
  const auto staff =
      JsonSerializer::Deserialize<PersonnelSaveData>(R"({"IId":"staff-a","Id":"200","EM":{"L":3,"E":40,"R":2}})");
  EXPECT_EQ(staff.ExperienceModel.Level, 3);
  EXPECT_EQ(staff.ExperienceModel.Experience, 40);
  EXPECT_EQ(staff.ExperienceModel.Rarity, 2);
  EXPECT_EQ(JsonSerializer::Serialize(staff, Common::Serialization::JsonFormat::Compressed),
            R"({"IId":"staff-a","Id":"200","EM":{"L":3,"E":40,"R":2}})");
}

// The backend counts matches in 64 bits; a count past the 32-bit range reads whole.
TEST_F(PlayerAccountTest, MultiplayerCountersReadTheirShortKeysInSixtyFourBits) {
  engine::LogCapture log;
  // 5000000000 is above the 32-bit limit of 4294967295 and would wrap to 705032704 in a narrower
  // field.
  account->SetMultiplayerStats(JsonSerializer::Deserialize<MultiplayerStats>(R"({"MP":5000000000,"MW":7})"));
  EXPECT_EQ(account->MultiplayerStats.MultiplayerPlayed, 5000000000u);
  EXPECT_EQ(account->MultiplayerStats.MultiplayerWon, 7u);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "MultiplayerStats: MultiplayerPlayed: 5000000000, MultiplayerWon: 7"));
}

TEST_F(PlayerAccountTest, SavedStaffUpdatesExperienceBeforeLevel) {
  // The item id comes first here and the instance id second, the reverse of CharacterSaveData;
  // both are strings, so a swap would compile.
  account->SetPersonnelFromSave({std::make_shared<PersonnelSaveData>("200", "staff-a", 1, 0)});
  std::vector<std::string> order;
  // Both handlers sit on the staff member from the first load, so the second load has to update it
  // in place for them to fire.
  account->Personnel[0]->ExperienceModel.OnExperienceAmountChangedEvent.Add([&] { order.push_back("E"); });
  account->Personnel[0]->ExperienceModel.OnLevelChangedEvent.Add([&](int) { order.push_back("L"); });
  // Experience is set first, so a level listener already sees the new amount. The skill below is 1
  // + 2 * 4 = 9: the bonus counts once per level, the first included.
  account->SetPersonnelFromSave({std::make_shared<PersonnelSaveData>("200", "staff-a", 2, 10)});
  EXPECT_EQ(account->Personnel.size(), 1u);
  EXPECT_EQ(order, (std::vector<std::string>{"E", "L"}));
  // Staff level 2, initial skill 1, bonus 4 -> 9.
  EXPECT_EQ(account->Personnel[0]->DanceAttributes().BubbleAttributes().Skill(), 9);
}

TEST_F(PlayerAccountTest, LentDancerIsNeverStoredAsPicked) {
  account->SetCharactersFromSave({Social::SaveData::CharacterSaveData("mine-f", "100", 1, 0, 1, 0, {}),
                                  Social::SaveData::CharacterSaveData("mine-m", "101", 1, 0, 1, 0, {})},
                                 false, false, false);
  // Gives the account a valid pick of its own, which is the fallback for the stored value once a
  // lent dancer is picked.
  account->SetCurrentCharacters({"mine-m"});
  auto lent = std::make_shared<Character>("100", "friend-f");
  // Keeps the lent dancer apart from Characters, so it can be found for a battle without counting
  // as owned.
  account->AddFriendsCharacter("friend-1", lent);
  // The lent dancer takes the female place. What is stored must not name it, as its instance id
  // belongs to another player.
  account->SetCurrentCharacters({"friend-f", "mine-m"});
  // Picked and found for the battle, yet none of the player's dancers.
  EXPECT_EQ(account->GetCurrentCharacters().front(), lent);
  EXPECT_EQ(account->Characters.size(), 2u);
  // The previous pick had no female dancer: the female place is stored empty.
  EXPECT_EQ(account->GetCurrentCharactersForPlayFab().at("PlayerCurrentCharacters"), "mine-m ");
  // Also takes the lent dancer out of the current pick, while the friend stays on the list of
  // those already asked.
  account->RemoveFriendsCharacter();
  EXPECT_EQ(account->CurrentCharacters, (std::vector<std::string>{"mine-m"}));
  EXPECT_EQ(account->Characters.size(), 2u);
  EXPECT_EQ(account->AskedForHelpFriends, (std::vector<std::string>{"friend-1"}));
}

TEST_F(PlayerAccountTest, WalletLookupsAndAffordability) {
  // SC is set to -1 on purpose, BE has 4 of a cap of 10, and PE is left out.
  account->SetCurrencies({{"SC", -1}, {"HC", 50}, {"BE", 4}}, {{"BE", VirtualCurrencyRecharge{10, {}}}});
  // Names are matched without regard to case. Addresses are compared to show that the lookup
  // returns the account's own object and not a copy.
  EXPECT_EQ(account->GetCurrencyByPlayFabName("hc"), &*account->HardCurrency);
  EXPECT_EQ(account->GetCurrencyByPlayFabName("PE"), &account->Energy[0]);
  // Energy is found by its currency name but not by item type, so callers must handle null here.
  EXPECT_EQ(account->GetCurrencyByItemType(ResourceType::BE), nullptr);
  // An amount of zero is not always affordable: -1 is less than 0. The unknown code below is
  // refused for zero as well.
  EXPECT_FALSE(account->HasEnoughCurrency("SC", 0));
  EXPECT_TRUE(account->HasEnoughCurrency("HC", 50));
  EXPECT_FALSE(account->HasEnoughCurrency("XX", 0));
  EXPECT_TRUE(account->HasEnoughOfResource(ResourceType::BE, "", 4));
  EXPECT_FALSE(account->HasEnoughOfResource(ResourceType::Shard, "77", 1));
  // A resource without a type counts as a caller's error and throws, while a missing shard simply
  // gives false.
  EXPECT_THROW(account->HasEnoughOfResource(ResourceType::None, "", 1), std::invalid_argument);
  EXPECT_EQ(account->GetResourceAmount(ResourceType::BE, 0), 4);
  EXPECT_EQ(account->Energy[1].Cap, 10);
  // Six units are missing, 10 - 4, at 3600 seconds each.
  EXPECT_EQ(account->SecondsUntilBlueEnergyFull(3600), 6 * 3600);
}

TEST_F(PlayerAccountTest, EnergyRefillRefreshesWhenDueAndKeepsThePendingTime) {
  const auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20000);
  // The clock is pinned before the wallet arrives, so the refill times lie a known distance ahead
  // of it.
  engine::Clock::SetUtcNow(now);
  // BE is due in 30 seconds and PE in an hour, so only BE can come due in this test.
  account->SetCurrencies({{"BE", 1}, {"PE", 0}},
                         {{"BE", {5, now + std::chrono::seconds(30)}}, {"PE", {5, now + std::chrono::hours(1)}}});
  // A refresh in between reports another time; the pending event keeps its own.
  account->SetCurrencies({{"BE", 2}}, {{"BE", {5, now + std::chrono::hours(2)}}});
  const auto pending = GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore);
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->TargetDateTimeUtc(), now + std::chrono::seconds(30));
  // The amount is taken from the newer wallet even though its refill time was not.
  EXPECT_EQ(account->Energy[1].Value, 2);
  EXPECT_EQ(account->Energy[0].Value, 0);
  // When the unit is due the wallet is read again; the answer arms the next refill.
  for (int frame = 0; frame < 320; ++frame) {
    engine::Clock::Advance(std::chrono::milliseconds(100));
    engine::Engine::Tick(0.1f);
  }
  // Exactly one request: the frames after the due time must not ask again while the answer is
  // outstanding.
  EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "RefreshInventoryAndCurrencies"), 1);
  // The fired event is gone, which lets the next wallet arm a new one instead of being ignored as
  // above.
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore), nullptr);
  account->SetCurrencies({{"BE", 3}}, {{"BE", {5, now + std::chrono::hours(3)}}});
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore)->TargetDateTimeUtc(),
            now + std::chrono::hours(3));
}

TEST_F(PlayerAccountTest, ProgressSettersLogAndTutorialFlagsIgnoreExtras) {
  engine::LogCapture log;
  // Six flags come in and only the first four are kept, so a longer list from the server does no
  // harm.
  account->SetTutorialModeFinished({true, false, true, false, true, true});
  EXPECT_EQ(account->TutorialModeFinished, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TutorialModeFinished: True False True False"));
  account->SetIsNewlyCreatedAccount(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "IsNewlyCreatedAccount: True"));
  account->InitializeExperienceModel(4, 120);
  // The level is sent as text under a short key.
  EXPECT_EQ(account->GetLevelForPlayFab().at("L"), "4");
}

TEST_F(PlayerAccountTest, FriendsToHelpIsNoneWithoutAcceptedFriends) {
  // The friend is not accepted yet, so the result is no value at all, which differs from an empty
  // list.
  account->SetFriends({{"f1", false, "", {}}});
  EXPECT_FALSE(account->GetFriendsToHelp().has_value());
  account->SetFriends({{"f1", true, "", {}}, {"f2", true, "", {}}});
  // Both friends are accepted, but f1 has already been asked, which leaves one.
  account->SetAskedForHelpFriends({"f1"});
  ASSERT_TRUE(account->GetFriendsToHelp().has_value());
  EXPECT_EQ(account->GetFriendsToHelp()->size(), 1u);
}

} // namespace
} // namespace Marivel
