/*
 * Tests what a player derives from owned dancers and staff: the strongest couple, the picked
 * dancers, power, avatar and buff values. Some tests use a bare player, others a local account
 * whose fake backend records calls as text, so that a test can check what was sent. The dancer
 * catalog is set up before the account and before any dancer is built.
 */
#include "progression/players/BasePlayer.h"

#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Social::SaveData::CharacterSaveData;

class BasePlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::SetUpDancerCatalog();
    account = Testing::MakeLocalAccount(backend);
  }
  // The catalog id settles the sex: "100" makes a female dancer and "101" one of the other sex.
  // The instance id tells apart dancers that share a catalog id.
  static BasePlayer::CharacterPtr Dancer(const std::string& id, const std::string& instanceId, int level) {
    return std::make_shared<Character>(CharacterSaveData(instanceId, id, level, 0, 1, 0, {}));
  }

  std::shared_ptr<Testing::FakeAccountBackend> backend = std::make_shared<Testing::FakeAccountBackend>();
  std::shared_ptr<PlayerAccount> account;
};

TEST_F(BasePlayerTest, StrongestCoupleTakesTheStrongestOfEachSex) {
  BasePlayer player("p");
  player.Characters = {Dancer("100", "weak-f", 1)};
  // A lone dancer gives no couple at all, whereas three dancers of one sex, further down, give a
  // couple of one.
  EXPECT_TRUE(player.GetStrongestCouple().empty());
  EXPECT_EQ(player.GetAllDanceAttributes().TotalAttributes().TotalAttributes(), 0);

  player.Characters.push_back(Dancer("100", "strong-f", 4));
  // Weaker dancers stand both before and after the strong one, so list order cannot explain the
  // result.
  player.Characters.push_back(Dancer("100", "same-f", 1));
  auto couple = player.GetStrongestCouple();
  ASSERT_EQ(couple.size(), 1u); // one sex only
  EXPECT_EQ(couple[0]->InstanceId, "strong-f");

  player.Characters.push_back(Dancer("101", "m", 1));
  couple = player.GetStrongestCouple();
  ASSERT_EQ(couple.size(), 2u);
  EXPECT_EQ(couple[0]->InstanceId, "strong-f"); // skill 5 + 2*3 = 11 over three types
  EXPECT_EQ(couple[1]->InstanceId, "m");
}

TEST_F(BasePlayerTest, PickedDancersAndLookups) {
  account->Characters = {Dancer("100", "f", 1), Dancer("100", "f2", 1)};
  account->Personnel = {std::make_shared<PersonnelSaveData>("200", "staff-a", 1, 0)};
  int changed = 0;
  account->OnCurrentCharacterChangedEvent.Add([&] { ++changed; });
  account->SetCurrentCharacters({"f", "f2", "gone"});
  account->SetCurrentCharacters({"f", "f2", "gone"});
  // Picking the same ids again still raises the event, hence 2.
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(*account->PreviousCurrentCharacters, (std::vector<std::string>{"f", "f2", "gone"}));
  // An id that matches no dancer keeps its place as a null entry, so callers must check each one.
  EXPECT_EQ(account->GetCurrentCharacters()[2], nullptr);
  EXPECT_EQ(account->GetCurrentCharactersRecords().size(), 1u); // same catalog id once
  // Dancer instance ids are matched with case, while staff instance ids on the next line are not.
  EXPECT_EQ(account->GetCharacter("F"), nullptr);
  EXPECT_NE(account->GetPersonnelByInstanceId("STAFF-A"), nullptr);
  EXPECT_EQ(backend->calls.back(), "SaveCurrentCharacters:f f2 gone");
}

TEST_F(BasePlayerTest, EquippedStaffAddsToEachDanceTypeAndToPower) {
  account->Personnel = {std::make_shared<PersonnelSaveData>("200", "staff-a", 1, 0)};
  auto dancer = Dancer("100", "f", 1);
  account->Characters = {dancer};
  EXPECT_EQ(dancer->GetDanceAttributes(DanceType::HipHop).BubbleAttributes().Skill(), 5);
  dancer->EquipItem(PersonnelType::Manager, "STAFF-A");
  // Staff level 1: initial 1 + bonus 4.
  EXPECT_EQ(dancer->GetDanceAttributes(DanceType::HipHop).BubbleAttributes().Skill(), 10);
  // The staff's 5 is added in each of three dance types, the dancer's own 5 only once: 5 + 15 =
  // 20.
  EXPECT_EQ(dancer->GetAllDanceAttributes().BubbleAttributes().Skill(), 5 + 3 * 5);
  account->SetCurrentCharacters({"f"});
  // Power comes out at 10, not at the 20 summed over the dance types.
  EXPECT_EQ(account->GetPowerOfCurrentCharacters(), 10);
  EXPECT_TRUE(account->IsPersonnelEquipped("STAFF-A"));
}

TEST_F(BasePlayerTest, AvatarComesFromTheMainDancerOnceAndIsSentToTheBackend) {
  account->Characters = {Dancer("101", "m", 1), Dancer("100", "f", 1)};
  account->SetCurrentCharacters({"m", "f"});
  EXPECT_EQ(account->GetIconAddressableForAvatar(), ""); // no sex chosen: no main dancer
  account->SetSex(Sexes::Female);
  EXPECT_EQ(account->GetIconAddressableForAvatar(), "icon_f");
  EXPECT_EQ(account->GetIconAddressableForAvatar(), "icon_f");
  // The icon is asked for twice once a main dancer exists, but the backend hears of it once.
  EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "UpdateUserAvatar:icon_f"), 1);
}

TEST_F(BasePlayerTest, BuffValuesFallBackToNeutral) {
  using Data::TableDatabase::Records::BuffType;
  BasePlayer player("p");
  EXPECT_EQ(player.GetBuffValue(BuffType::Score), 1.0f);
  EXPECT_EQ(player.GetBuffValue(BuffType::Perfect), 0.0f);
}

} // namespace
} // namespace Marivel
