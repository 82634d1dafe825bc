#pragma once

#include "engine/platform/SystemLanguage.h"
#include "foundation/application/IPlayerAccount.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/Sexes.h"
#include "progression/account/FriendInfoModel.h"
#include "progression/account/MultiplayerStats.h"
#include "progression/backend/InventoryItemInstance.h"
#include "progression/backend/VirtualCurrencyRecharge.h"
#include "progression/inventory/InventoryModel.h"
#include "progression/levels/GameLevelSaveData.h"
#include "progression/players/BasePlayer.h"
#include "progression/rewards/IResource.h"
#include "progression/timed_rewards/TimedRewardsSaveData.h"
#include "progression/wallet/CurrencyModel.h"
#include "progression/wallet/EnergyModel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// The local player's account: a player plus the wallet, inventory and the progress the backend
// keeps. Login and every refresh fill it from the backend; nothing of it is stored on the device.
class PlayerAccount : public BasePlayer, public Application::IPlayerAccount {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  using TimedRewardsData = Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData;
  static constexpr std::size_t QTE_TYPES = 4;

  explicit PlayerAccount(std::string playerName);
  // Another room member's data: no wallet.
  PlayerAccount(std::string playerId, std::string playerName, Sexes sex, int level, int experience,
                std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
                std::vector<PersonnelPtr> personnel);

  // Start-up's view of the account.
  const std::string& PlayerId() const override { return BasePlayer::PlayerId(); }
  const std::string& PlayerName() const override { return BasePlayer::PlayerName(); }
  bool HasSex() const override { return Sex() != Sexes::None; }
  engine::SystemLanguage Language() const override { return language; }
  void SetLanguage(engine::SystemLanguage value) override { language = value; }

  const std::string& PlayFabId() const { return playFabId; }
  void SetPlayFabId(std::string id) { playFabId = std::move(id); }

  // Wallet; absent for room members.
  std::optional<CurrencyModel> HardCurrency, StoryCurrency, ValleyCurrency, ArenaCurrency, SocialCurrency,
      TrackCurrency;
  // [purple, blue]; empty for room members.
  std::vector<EnergyModel> Energy;
  InventoryModel Inventory;
  std::vector<int> UnlockedDanceValleyChapters;
  std::vector<int> CompletedChapters;
  std::vector<GameLevelSaveData> CompletedLevels;
  std::vector<FriendInfoModel> Friends;
  std::vector<std::string> AskedForHelpFriends;
  Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData TimedRewardsSaveData;
  std::array<bool, QTE_TYPES> TutorialModeFinished{};
  bool IsNewlyCreatedAccount = false;
  TimePoint SessionStartedDateTime{};
  TimePoint CreatedTimeUtc{};
  Marivel::MultiplayerStats MultiplayerStats;
  CharacterPtr CurrentFriendsCharacter;

  // The committed tutorial steps; the tutorial manager appends and removes ids.
  std::vector<int>& CompletedTutorialsIds() { return completedTutorialsIds; }
  const std::vector<int>& CompletedTutorialsIds() const { return completedTutorialsIds; }

  // Progress setters of the login and refreshes; each logs what it stored.
  void SetCompletedTutorialsIds(std::vector<int> ids);
  void SetTutorialModeFinished(const std::vector<bool>& flags);
  void SetCompletedChapters(std::vector<int> ids);
  void SetCompletedLevels(std::vector<GameLevelSaveData> levels);
  void SetUnlockedDanceValleyChapters(std::vector<int> ids);
  void SetFriends(std::vector<FriendInfoModel> friends);
  void SetAskedForHelpFriends(std::vector<std::string> ids);
  void SetMultiplayerStats(Marivel::MultiplayerStats stats);
  void SetIsNewlyCreatedAccount(bool value);
  void SetTimedRewardsSaveData(TimedRewardsData saveData);
  void SetCreatedTime(TimePoint date) { CreatedTimeUtc = date; }
  void SetSessionStartedDateTime(TimePoint dateTime) { SessionStartedDateTime = dateTime; }
  std::chrono::system_clock::time_point SessionStartTime() const override { return SessionStartedDateTime; }
  void InitializeExperienceModel(int level, int experience);

  // Inventory into slots, new dancers and staff into owned records saved to the player document.
  // The callback runs once, after the last save ended (a failed save is logged and ends too).
  void SetInventory(const std::vector<InventoryItemInstance>& items, std::function<void()> callback);
  void SetCharactersFromSave(const std::vector<Social::SaveData::CharacterSaveData>& savedCharacters,
                             bool setExperience, bool setAbility, bool setPersonnel);
  void SetPersonnelFromSave(const std::vector<PersonnelPtr>& savedPersonnel);
  std::vector<PersonnelPtr> GetNotEquippedPersonnel() const;
  bool IsPersonnelEquipped(const std::string& instanceId) const;

  void SetCurrentCharacters(const std::vector<std::string>& ids) override;
  void ConsumeCurrentBuffs() const;
  bool IsCharacterFromCouple(const CharacterPtr& character) const;

  // Accepted friends not yet asked; nullopt when no friend is accepted at all.
  std::optional<std::vector<FriendInfoModel>> GetFriendsToHelp() const;
  // A friend's dancer lent for one battle: found by its id and pickable, never one of `Characters`
  // (so never saved, listed or sold as the player's).
  void AddFriendsCharacter(const std::string& friendPlayFabId, CharacterPtr character);
  void RemoveFriendsCharacter();
  // The owned dancer with the id, or the lent one.
  CharacterPtr GetCharacter(const std::string& instanceId) const override;

  std::map<std::string, std::string> GetCurrentCharactersForPlayFab() const;
  std::vector<std::pair<std::string, std::string>> GetSaveDataForPlayFab() const;
  std::map<std::string, std::string> GetLevelForPlayFab() const;

  // Wallet.
  void SetCurrencies(const std::map<std::string, int>& currencies,
                     const std::map<std::string, VirtualCurrencyRecharge>& energies);
  CurrencyModel* GetCurrencyByPlayFabName(std::string_view playFabName);
  CurrencyModel* GetCurrencyByItemType(ResourceType type);
  bool HasEnoughCurrency(std::string_view currencyPlayFabName, std::uint32_t amount);
  EnergyModel* GetEnergy(EnergyType energyType);
  EnergyModel* GetEnergy(ResourceType resourceType);
  // Throws std::invalid_argument for None, 12 and codes outside 1..15.
  bool HasEnoughOfResource(const IResource& resource);
  bool HasEnoughOfResource(ResourceType type, const std::string& itemId, int amount);
  int GetResourceAmount(ResourceType type, int itemId);
  // Seconds until the blue energy is full at the given unit time; nullopt when it is full.
  std::optional<std::int64_t> SecondsUntilBlueEnergyFull(std::uint32_t secondsForUnitRestoration) const;

  std::string ToString() const override;

private:
  std::vector<CurrencyModel*> Currencies();

  std::string playFabId;
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
  std::vector<int> completedTutorialsIds;
};

} // namespace Marivel
