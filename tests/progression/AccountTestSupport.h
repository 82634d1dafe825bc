/*
 * Gives the account tests a backend that records calls, a small catalog and a ready-made local
 * account. The account calls the fake as it would the real backend; the fake writes each call into
 * a shared list and then answers a save by its answer setting. Tests set the answer before the
 * action, read the list after it, and release held saves when they want them to finish.
 */
#pragma once

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/backend/IAccountBackend.h"
#include "progression/catalog/ItemsCatalog.h"
#include "tests/progression/CatalogTestData.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Testing {

// Records every backend call; saves succeed or fail as told, at once or when released.
class FakeAccountBackend : public IAccountBackend {
public:
  // Applies to the two save calls that take callbacks; the other calls are only recorded.
  enum class Answer { Succeed, Fail, Hold };

  void SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Success onSuccess,
                     Failure onFailure) override {
    // Recorded before the answer, since the callback may call the backend again at once and the
    // list must keep the true order. The number is the size of the batch.
    calls.push_back("SavePersonnel:" + std::to_string(personnel.size()));
    Answer(std::move(onSuccess), std::move(onFailure));
  }
  void SaveCharactersUserData(const std::vector<Social::SaveData::CharacterSaveData>& characters, Success onSuccess,
                              Failure onFailure) override {
    calls.push_back("SaveCharacters:" + std::to_string(characters.size()));
    // Each save replaces the copy, so a test sees only the latest batch.
    savedCharacters = characters;
    Answer(std::move(onSuccess), std::move(onFailure));
  }
  void RemoveAllPersonnelItems() override { calls.push_back("RemoveAllPersonnelItems"); }
  void RemoveAllCharactersItems() override { calls.push_back("RemoveAllCharactersItems"); }
  void SaveCurrentCharacters(const std::map<std::string, std::string>& data) override {
    // The at call throws when the key is missing, so an account that sends other data fails the
    // test loudly.
    calls.push_back("SaveCurrentCharacters:" + data.at("PlayerCurrentCharacters"));
  }
  void ConsumeItems(const std::vector<ItemIdAndAmount>& items) override {
    calls.push_back("ConsumeItems:" + std::to_string(items.size()));
  }
  void UpdateUserAvatar(const std::string& key) override { calls.push_back("UpdateUserAvatar:" + key); }
  void RefreshInventoryAndCurrencies() override { calls.push_back("RefreshInventoryAndCurrencies"); }

  // The held list is moved out first: a callback may start another save, which is then held in the
  // emptied member without disturbing this loop. Such a new save waits for the next release.
  void ReleaseHeld() {
    auto held = std::move(heldSuccesses);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    heldSuccesses.clear();
    for (auto& success : held) {
      success();
    }
  }

  Answer answer = Answer::Succeed;
  std::vector<std::string> calls;
  std::vector<Social::SaveData::CharacterSaveData> savedCharacters;

private:
  // Success and failure run inside the save call itself, so the account must be in a consistent
  // state before it calls the backend.
  void Answer(Success onSuccess, Failure onFailure) {
    switch (answer) {
    case Answer::Succeed: onSuccess(); break;
    case Answer::Fail: onFailure("backend down"); break;
    // Only the success is kept; a held save cannot fail later.
    case Answer::Hold: heldSuccesses.push_back(std::move(onSuccess)); break;
    }
  }
  std::vector<Success> heldSuccesses;
};

// Two dancers (female 100, male 101), a staff member (200) and a shard-less catalog.
inline void SetUpDancerCatalog() {
  // Dancers carry their attributes as arrays with one entry per dance type, while staff carry a
  // single object; the parser meets both forms. Dancer 101 has no level bonus at all. The drink is
  // an item that is neither dancer nor staff, so it stays a plain stack in the inventory.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Entry(
          "100", "Character",
          R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"Heal","DanceType":"HipHop","IconAddressable":"icon_f",
                "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":5,"power":9}}],
                "DanceAttributesBonusPerLevel":[{"danceType":"HipHop","bubbleAttributes":{"skill":2}}]})"),
      Entry(
          "101", "Character",
          R"({"Type":"Character","Rarity":2,"Sex":"Male","AbilityType":"Heal","DanceType":"Latino","IconAddressable":"icon_m",
                "InitialDanceAttributes":[{"danceType":"Latino","waterfallAttributes":{"speed":3}}]})"),
      Entry(
          "200", "Personnel",
          R"({"Type":"Personnel","Rarity":2,"PersonnelType":"Manager","InitialDanceAttributes":{"danceType":"RockNRoll","bubbleAttributes":{"skill":1}},
                "DanceAttributesBonusPerLevel":{"danceType":"RockNRoll","bubbleAttributes":{"skill":4}}})"),
      Entry("300", "TrainDrink", R"({"Type":"TrainDrink"})")});
}

// The account registered as the local one, with a fake backend.
inline std::shared_ptr<PlayerAccount> MakeLocalAccount(const std::shared_ptr<FakeAccountBackend>& backend) {
  auto account = std::make_shared<PlayerAccount>("Dancer");
  // The test and the account share the fake, so a test can change its answer after the account is
  // built.
  account->SetBackend(backend);
  // Replacing, not just adding, lets each test register its own account although the container
  // outlives them.
  Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(
      std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
  return account;
}

} // namespace Marivel::Testing
