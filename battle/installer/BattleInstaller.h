#pragma once

#include "battle/installer/BattleInstallerStates.h"
#include "battle/installer/IBattleInstaller.h"
#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/fsm/BaseFSM.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Marivel {

class CreateCharactersState;
class QTEInstallState;

// The component every dance scene carries: when it wakes it builds the battle in five steps
// (music player, QTE file and dispatcher, players, dance controllers, managers) and registers the
// battle's services, the battle manager last. A level, QTE file or game mode the battle cannot
// run is logged and the player is taken back out (after a retry offer for a failed download),
// so the scene never stays half built. The scene's builder sets the fields before it wakes.
class BattleInstaller final : public engine::Component, public IBattleInstaller {
public:
  static constexpr const char* LOAD_FAILED_TITLE_KEY = "BATTLE_LOAD_FAILED_TITLE";
  static constexpr const char* LOAD_FAILED_MESSAGE_KEY = "BATTLE_LOAD_FAILED_MESSAGE";
  static constexpr const char* LOAD_FAILED_RETRY_KEY = "BATTLE_LOAD_FAILED_RETRY";
  static constexpr const char* LOAD_FAILED_LEAVE_KEY = "BATTLE_LOAD_FAILED_LEAVE";

  BattleInstaller();
  ~BattleInstaller() override;

  // Scene fields.
  void SetAudioSource(engine::AudioSource* source) { audioSource = source; }
  void SetBlackRoomEffect(engine::GameObject* object) { blackRoomEffect = object; }
  void AddSpawnpoint(engine::Transform* anchor) { couplesSpawnpoints.emplace_back(anchor); }
  void SetEnvironment(engine::GameObject* object) { environment = object; }
  void SetCharactersParent(engine::GameObject* object) { charactersParent = object; }

  engine::AudioSource* AudioSource() const override { return audioSource.Get(); }
  engine::GameObject* BlackRoomEffect() const override { return blackRoomEffect.Get(); }
  engine::GameObject* Environment() const override { return environment.Get(); }
  engine::GameObject* CharactersParent() const override { return charactersParent.Get(); }
  const std::shared_ptr<EventsDispatcher>& GetEventsDispatcher() const override { return eventsDispatcher; }
  std::vector<std::shared_ptr<BasePlayer>>& Players() override { return players; }
  std::vector<std::shared_ptr<ICharacterController>>& CharacterControllers() override { return characterControllers; }
  const std::shared_ptr<const GameLevel>& StageInfo() const override { return stageInfo; }
  BattleInstallerStates CurrentState() const { return fsm.CurrentState(); }

  void OnAudioPlayerCreated(const std::shared_ptr<AudioPlayer>& audioPlayer) override;
  void OnQTEInstalled(std::shared_ptr<EventsDispatcher> dispatcher) override;
  void OnQTELoadFailed(const std::string& error) override;
  void OnPlayersCreated() override;
  void OnCharactersCreated() override;
  void OnManagersCreated() override {}
  void LeaveBattle(const std::string& reason) override;

  // Disposes the machine and stops the dispatcher, if one exists.
  void Dispose();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::GameObject> blackRoomEffect;
  std::vector<engine::Ref<engine::Transform>> couplesSpawnpoints;
  engine::Ref<engine::GameObject> environment;
  engine::Ref<engine::GameObject> charactersParent;
  Common::FSM::BaseFSM<BattleInstallerStates> fsm;
  std::shared_ptr<QTEInstallState> qteState;
  std::shared_ptr<CreateCharactersState> charactersState;
  std::shared_ptr<EventsDispatcher> eventsDispatcher;
  std::vector<std::shared_ptr<BasePlayer>> players;
  std::vector<std::shared_ptr<ICharacterController>> characterControllers;
  std::shared_ptr<const GameLevel> stageInfo;
  bool leaving = false;
};

} // namespace Marivel
