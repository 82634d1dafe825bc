/*
 * Listens for the sound system's MusicPlay event and turns the internal track name it carries into
 * the display name found in the music table. The callback is bound once and kept, because
 * OnDestroy must hand back the same one that Awake registered.
 */
#include "menus/topbar/TopBarMusicPlayer.h"

#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/MusicRecord.h"
#include "foundation/tables/TDB.h"

namespace Marivel::GUI {

using Common::EventsSystem::EventHolder;

void TopBarMusicPlayer::Awake() {
  listener = Common::EventsSystem::Callback<std::string, bool>::Bind(this, &TopBarMusicPlayer::OnMusicPlay);
  EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener(SoundsPlayerEvents::MusicPlay, listener);
}

void TopBarMusicPlayer::OnDestroy() {
  EventHolder<SoundsPlayerEvents>::Dispatcher().RemoveListener(SoundsPlayerEvents::MusicPlay, listener);
}

void TopBarMusicPlayer::OnMusicPlay(const std::string& musicName, bool) {
  using Marivel::Data::TableDatabase::Records::MusicRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<MusicRecord>();
  if (table == nullptr || !musicNameText) {
    return;
  }
  for (const auto& record : table->Records()) {
    // The first match wins; a track without a record leaves the previous title showing.
    if (record != nullptr && record->MusicName() == musicName) {
      musicNameText->SetText(record->DisplayName());
      return;
    }
  }
}

} // namespace Marivel::GUI
