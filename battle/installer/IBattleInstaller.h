#pragma once

#include "battle/dispatch/EventsDispatcher.h"
#include "battle/model/ICharacterController.h"
#include "progression/levels/GameLevel.h"
#include "progression/players/BasePlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace Marivel {

class AudioPlayer;

// The battle scene's installer as its set-up steps see it.
class IBattleInstaller {
public:
  virtual ~IBattleInstaller() = default;

  virtual engine::AudioSource* AudioSource() const = 0;
  virtual engine::GameObject* BlackRoomEffect() const = 0;
  virtual engine::GameObject* Environment() const = 0;
  virtual engine::GameObject* CharactersParent() const = 0;
  virtual const std::shared_ptr<EventsDispatcher>& GetEventsDispatcher() const = 0;
  virtual std::vector<std::shared_ptr<BasePlayer>>& Players() = 0;
  virtual std::vector<std::shared_ptr<ICharacterController>>& CharacterControllers() = 0;
  virtual const std::shared_ptr<const GameLevel>& StageInfo() const = 0;

  virtual void OnAudioPlayerCreated(const std::shared_ptr<AudioPlayer>& audioPlayer) = 0;
  virtual void OnQTEInstalled(std::shared_ptr<EventsDispatcher> eventsDispatcher) = 0;
  // The level's QTE file could not be loaded (the player may retry or leave).
  virtual void OnQTELoadFailed(const std::string& error) = 0;
  virtual void OnPlayersCreated() = 0;
  virtual void OnCharactersCreated() = 0;
  virtual void OnManagersCreated() = 0;
  // The battle cannot go on: log `reason`, tear down what was built and return to the menu.
  virtual void LeaveBattle(const std::string& reason) = 0;
};

} // namespace Marivel
