/*
 * Turns each call into a broadcast on the SoundsPlayerEvents dispatcher, so the level screens need
 * no reference to the player; the arguments sent must fit what the event's subscribers expect.
 */
#include "menus/chapters/MenuSounds.h"

#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"

namespace Marivel::MainMenu {

namespace {
auto& Bus() { return Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher(); }
} // namespace

void MenuSounds::PlayEffect(const std::string& name) { Bus().Broadcast(SoundsPlayerEvents::SoundEffectPlay, name); }

void MenuSounds::PlayMusic(const std::string& name) { Bus().Broadcast(SoundsPlayerEvents::MusicPlay, name, false); }

void MenuSounds::StopMusic() { Bus().Broadcast(SoundsPlayerEvents::MusicStop); }

} // namespace Marivel::MainMenu
