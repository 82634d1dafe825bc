/*
 * Rebuilds a player's account from the properties published in a room. Simple values are read
 * directly, while the characters and personnel travel as JSON text inside string properties and
 * are parsed in a second step. The result is a new object on each call, so changing it does not
 * alter the properties it came from.
 */
#include "multiplayer/protocol/PlayerExtensions.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;
using platform::photon::realtime::Hashtable;

template <typename T>
const T* Read(const Hashtable& table, NetworkParameters parameter) {
  return table.Get<T>(Key(parameter));
}

} // namespace

std::shared_ptr<PlayerAccount> PlayerExtensions::ToBasePlayer(const platform::photon::realtime::Player& member) {
  return ToBasePlayer(member.CustomProperties);
}

std::shared_ptr<PlayerAccount> PlayerExtensions::ToBasePlayer(const Hashtable& properties) {
  const auto* playerId = Read<std::string>(properties, NetworkParameters::PlayerId);
  const auto* playerName = Read<std::string>(properties, NetworkParameters::PlayerName);
  // Level and experience use the literal keys "L" and "E", which have no member in
  // NetworkParameters; the publishing side has to write the same letters.
  const auto* level = properties.Get<std::int32_t>("L");
  const auto* experience = properties.Get<std::int32_t>("E");
  const auto* sex = Read<std::int32_t>(properties, NetworkParameters::Sex);
  const auto* currentCharacters = Read<std::string>(properties, NetworkParameters::PlayerCurrentCharacters);
  const auto* characters = Read<std::string>(properties, NetworkParameters::PlayerCharacters);
  const auto* personnel = Read<std::string>(properties, NetworkParameters::Personnel);
  const auto* ready = Read<bool>(properties, NetworkParameters::IsReadyForMultiplayerMatch);
  const auto* playFabId = Read<std::string>(properties, NetworkParameters::PlayFabId);
  // Checks presence only, so level 0 or a ready flag of false is accepted.
  if (!playerId || !playerName || !level || !experience || !sex || !currentCharacters || !characters || !personnel ||
      !ready || !playFabId) {
    return nullptr;
  }
  // All three texts are parsed before the account is built, so bad JSON in the last one leaves no
  // half-filled account behind. Only JSON errors are turned into nullptr; other exceptions pass
  // through to the caller.
  try {
    auto picked = JsonSerializer::Deserialize<std::vector<std::string>>(*currentCharacters);
    auto saved = JsonSerializer::Deserialize<std::vector<Social::SaveData::CharacterSaveData>>(*characters);
    auto staff = JsonSerializer::Deserialize<std::vector<PersonnelSaveData>>(*personnel);
    std::vector<BasePlayer::CharacterPtr> owned;
    for (const auto& data : saved) {
      owned.push_back(std::make_shared<Character>(data));
    }
    std::vector<BasePlayer::PersonnelPtr> staffMembers;
    for (auto& member : staff) {
      // The loop variable is a non-const reference so that this move takes the contents out of
      // staff, which is not used afterwards.
      staffMembers.push_back(std::make_shared<PersonnelSaveData>(std::move(member)));
    }
    // An unknown number becomes None and the account is still built, whereas a missing value has
    // already led to nullptr above.
    const Sexes sexValue = *sex == static_cast<int>(Sexes::Male)     ? Sexes::Male
                           : *sex == static_cast<int>(Sexes::Female) ? Sexes::Female
                                                                     : Sexes::None;
    auto player = std::make_shared<PlayerAccount>(*playerId, *playerName, sexValue, *level, *experience,
                                                  std::move(picked), std::move(owned), std::move(staffMembers));
    player->IsReadyForMultiplayerMatch = *ready;
    player->SetPlayFabId(*playFabId);
    return player;
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogWarning(std::string("[Photon] Member properties do not read: ") + error.what());
    return nullptr;
  }
}

Sexes PlayerExtensions::Opposite(Sexes sex) {
  switch (sex) {
  case Sexes::Male: return Sexes::Female;
  case Sexes::Female: return Sexes::Male;
  // Covers None, which has no opposite and comes back as it is.
  default: return sex;
  }
}

} // namespace Marivel
