#pragma once

#include "engine/platform/SystemLanguage.h"
#include "foundation/application/IPlayerAccount.h"
#include "foundation/tables/Sexes.h"

#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// The local player's account. So far it holds what start-up and the step tutorial use: the
// identity, the chosen sex and language and the committed tutorial steps. Currencies, energy,
// inventory, dancers and staff join it with the rest of the account; the backend login fills it.
class PlayerAccount : public Application::IPlayerAccount {
public:
  explicit PlayerAccount(std::string playerName) : playerName(std::move(playerName)) {}

  const std::string& PlayerId() const override { return playerId; }
  void SetPlayerId(std::string id) { playerId = std::move(id); }
  const std::string& PlayerName() const override { return playerName; }
  void SetPlayerName(std::string name) { playerName = std::move(name); }
  const std::string& PlayFabId() const { return playFabId; }
  void SetPlayFabId(std::string id) { playFabId = std::move(id); }

  Sexes Sex() const { return sex; }
  void SetSex(Sexes value) { sex = value; }
  bool HasSex() const override { return sex != Sexes::None; }

  engine::SystemLanguage Language() const override { return language; }
  void SetLanguage(engine::SystemLanguage value) override { language = value; }

  // The committed tutorial steps; the tutorial manager appends and removes ids.
  std::vector<int>& CompletedTutorialsIds() { return completedTutorialsIds; }
  const std::vector<int>& CompletedTutorialsIds() const { return completedTutorialsIds; }
  // The login replaces the list with the backend's.
  void SetCompletedTutorialsIds(std::vector<int> ids) { completedTutorialsIds = std::move(ids); }

private:
  std::string playerId;
  std::string playerName;
  std::string playFabId;
  Sexes sex = Sexes::None;
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
  std::vector<int> completedTutorialsIds;
};

} // namespace Marivel
