/*
 * Makes the music player on the installer's audio source, registers it in the container, then
 * hands the same object to the installer.
 */
#include "battle/installer/CreateAudioPlayerState.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/music/AudioPlayer.h"

namespace Marivel {

void CreateAudioPlayerState::OnEnterState() {
  auto player = std::make_shared<AudioPlayer>(installer.AudioSource());
  Common::Container::ContainerManager::Add<AudioPlayer>(player);
  installer.OnAudioPlayerCreated(player);
}

} // namespace Marivel
