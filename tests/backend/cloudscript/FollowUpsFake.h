/*
 * Stands in for the follow-up work around cloud script answers, so a test can replace single steps
 * with lambdas and leave the others alone. The overrides look up their function at the moment of
 * the call, and those with a callback go through one of two private helpers that keep the chain
 * moving when the function is empty.
 */
#pragma once

#include "backend/cloudscript/ICloudScriptFollowUps.h"

#include <functional>
#include <string>
#include <vector>

namespace backendtest {

// Follow-ups a test fills in one by one; one left empty answers at once (a refresh calls its
// callback, the leveling settings are the defaults, a popup or a friend is dropped).
class FollowUpsFake final : public Marivel::ICloudScriptFollowUps {
public:
  // A filled-in step takes over the callback: it has to run it, at once or later, or whatever
  // waits for the step stays unanswered.
  std::function<void(Done)> refreshInventoryAndCurrencies;
  std::function<void(Done)> refreshCompletedLevelsAndChapters;
  std::function<void(Done)> refreshUnlockedDanceValleyChapters;
  std::function<void(Done)> refreshFriendsList;
  std::function<void(LevelingSettingsDone)> getCharacterLevelingDataSettings;
  std::function<void(LevelingSettingsDone)> getPersonnelLevelingDataSettings;
  // This function and the next have no callback, so nobody waits when they are empty.
  std::function<void(const std::string&, const std::vector<Marivel::RewardData>&)> openReceivedItemsPopup;
  std::function<void(const std::string&)> rememberInvitedFriend;

  void RefreshInventoryAndCurrencies(Done done) override { Run(refreshInventoryAndCurrencies, std::move(done)); }
  void RefreshCompletedLevelsAndChapters(Done done) override {
    Run(refreshCompletedLevelsAndChapters, std::move(done));
  }
  void RefreshUnlockedDanceValleyChapters(Done done) override {
    Run(refreshUnlockedDanceValleyChapters, std::move(done));
  }
  void RefreshFriendsList(Done done) override { Run(refreshFriendsList, std::move(done)); }
  void GetCharacterLevelingDataSettings(LevelingSettingsDone done) override {
    Settings(getCharacterLevelingDataSettings, std::move(done));
  }
  void GetPersonnelLevelingDataSettings(LevelingSettingsDone done) override {
    Settings(getPersonnelLevelingDataSettings, std::move(done));
  }
  void OpenReceivedItemsPopup(const std::string& key, const std::vector<Marivel::RewardData>& rewards) override {
    if (openReceivedItemsPopup) openReceivedItemsPopup(key, rewards);
  }
  void RememberInvitedFriend(const std::string& id) override {
    if (rememberInvitedFriend) rememberInvitedFriend(id);
  }

private:
  // The callback is moved into the step or run here, never both, so the helper itself cannot
  // answer twice. With both empty nothing happens, which avoids the exception of calling an empty
  // std::function.
  static void Run(const std::function<void(Done)>& step, Done done) {
    if (step) {
      step(std::move(done));
    } else if (done) {
      done();
    }
  }
  // Works like Run, but the waiting side needs a value, so a default-built settings object is
  // passed. Character and personnel settings share this one type.
  static void Settings(const std::function<void(LevelingSettingsDone)>& step, LevelingSettingsDone done) {
    if (step) {
      step(std::move(done));
    } else if (done) {
      done(Marivel::PersonnelLevelingSettings{});
    }
  }
};

} // namespace backendtest
