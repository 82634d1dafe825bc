#pragma once

#include "foundation/common/Event.h"
#include "foundation/tables/BuffType.h"
#include "foundation/tables/Sexes.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/common/DanceType.h"
#include "progression/dancers/Character.h"
#include "progression/experience/PlayerExperienceModel.h"
#include "progression/staff/PersonnelSaveData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

class IAccountBackend;

// A player as battles, rooms and screens see it: identity, picked and owned dancers, staff,
// buffs for the next battle and the player level.
class BasePlayer {
public:
  using CharacterPtr = std::shared_ptr<Character>;
  using PersonnelPtr = std::shared_ptr<PersonnelSaveData>;

  explicit BasePlayer(std::string playerName);
  BasePlayer(std::string playerId, std::string playerName, Sexes sex, int level, int experience,
             std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
             std::vector<PersonnelPtr> personnel);
  virtual ~BasePlayer() = default;

  Common::Event<> OnCurrentCharacterChangedEvent;
  std::string AvatarAddressable;
  std::vector<std::string> CurrentCharacters;
  std::optional<std::vector<std::string>> PreviousCurrentCharacters;
  std::vector<CharacterPtr> Characters;
  std::vector<PersonnelPtr> Personnel;
  // Absent until the login made it.
  std::shared_ptr<PlayerExperienceModel> ExperienceModel;
  bool IsReadyForMultiplayerMatch = false;
  std::vector<std::shared_ptr<BuffInventoryItem>> CurrentBuffs;

  const std::string& PlayerId() const { return playerId; }
  const std::string& PlayerName() const { return playerName; }
  Sexes Sex() const { return sex; }
  void SetPlayerId(std::string id) { playerId = std::move(id); }
  void SetPlayerName(std::string name) { playerName = std::move(name); }
  void SetSex(Sexes value) { sex = value; }

  virtual std::string ToString() const;
  virtual void SetCurrentCharacters(const std::vector<std::string>& newCurrentCharacters);
  virtual void SetCurrentBuffs(const std::vector<std::shared_ptr<BuffInventoryItem>>& buffs);

  void SetBackPreviousCurrentCharacters();
  void ClearCurrentCharacters() { CurrentCharacters.clear(); }
  // One entry per picked id; nullptr where no owned dancer has the id.
  std::vector<CharacterPtr> GetCurrentCharacters() const;
  // Exact, case-sensitive id.
  virtual CharacterPtr GetCharacter(const std::string& instanceId) const;
  // The first picked dancer of the player's own sex; nullptr when none.
  CharacterPtr MainCharacter() const;
  std::vector<std::shared_ptr<CharacterInventoryItem>> GetCurrentCharactersRecords() const;
  // Ignoring letter case.
  PersonnelPtr GetPersonnelByInstanceId(const std::string& instanceId) const;

  // The strongest dancer of each sex, strongest first; empty with fewer than two dancers.
  std::vector<CharacterPtr> GetStrongestCouple() const;
  Social::DanceAttributes GetAllDanceAttributes() const;
  Social::DanceAttributes GetDanceAttributes(DanceType danceType) const;
  int GetPowerOfCurrentCharacters() const;

  void ClearCurrentBuffs() { CurrentBuffs.clear(); }
  // The first chosen buff of the type, else the neutral value (1 for Score and Combo, 0 for
  // Perfect and Miss).
  float GetBuffValue(Data::TableDatabase::Records::BuffType type) const;
  static float GetDefaultBuffValue(Data::TableDatabase::Records::BuffType type);

  // The avatar key, chosen from the main dancer the first time and sent to the backend.
  std::string GetIconAddressableForAvatar();

  virtual bool IsBot() const { return false; }

  // The backend the player writes to; the local account has one, others do not.
  void SetBackend(std::shared_ptr<IAccountBackend> accountBackend) { backend = std::move(accountBackend); }

protected:
  static Sexes RecordSex(const CharacterPtr& character);
  static int Strength(const CharacterPtr& character);

  std::shared_ptr<IAccountBackend> backend;

private:
  std::string playerId;
  std::string playerName;
  Sexes sex = Sexes::None;
};

} // namespace Marivel
