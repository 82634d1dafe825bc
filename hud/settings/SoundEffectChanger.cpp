/*
 * Lets the player step through the tap-sound rows marked settable and stores the id of the chosen
 * one in the live settings. The switcher counts in positions within settableRecords while the
 * settings hold row ids, so Display turns an id into a position and OnIndexChanged turns a
 * position back into an id. Start gathers the ids, hooks up the parts it finds and ends with
 * Display, so SetParts has to come first.
 */
#include "hud/settings/SoundEffectChanger.h"

#include "engine/core/Check.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/SoundLabel.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/TapSoundRecord.h"
#include "hud/settings/LiveSettingsAccess.h"

#include <algorithm>

namespace Marivel::GUI {

void SoundEffectChanger::SetParts(Switcher* value, engine::Button* tap, engine::Button* hold, engine::Button* swipe,
                                  engine::Button* button) {
  switcher = value;
  tapSoundButton = tap;
  holdSoundButton = hold;
  swipeSoundButton = swipe;
  defaultButton = button;
}

void SoundEffectChanger::Start() {
  using Data::TableDatabase::Records::TapSoundRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<TapSoundRecord>();
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->IsSettable()) {
        settableRecords.push_back(row->Id());
      }
    }
  }
  if (Switcher* own = switcher.Get()) {
    // The limit is the number of gathered ids, so the list has to be complete before this point.
    own->MaxIndex = static_cast<int>(settableRecords.size());
    switcherListener = own->IndexChangedEvent().Add([this](int position) { OnIndexChanged(position); });
  }
  const auto listen = [this](const engine::Ref<engine::Button>& button, SoundLabel label) {
    if (engine::Button* live = button.Get()) {
      // The label is captured by value because it is a parameter of this helper and is gone by the
      // time of a click. The id is kept beside its button since OnDestroy needs both to unhook it.
      buttonListeners.emplace_back(button, live->OnClick().AddListener([label] {
        Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(
            SoundsPlayerEvents::SoundEffectLabelPlay, label);
      }));
    }
  };
  listen(tapSoundButton, SoundLabel::Tap);
  listen(holdSoundButton, SoundLabel::Hold_Continuous);
  listen(swipeSoundButton, SoundLabel::Swipe_Continuous);
  if (engine::Button* button = defaultButton.Get()) {
    buttonListeners.emplace_back(defaultButton, button->OnClick().AddListener([this] { SetDefault(); }));
  }
  Display();
}

void SoundEffectChanger::Display() {
  const LiveSettings* live = LiveSettingsAccess::Settings();
  Switcher* own = switcher.Get();
  CHECK_OR_RETURN_VOID(live != nullptr && own != nullptr);
  // With settable ids 0, 3 and 5 and id 3 stored, the switcher is sent to position 1. An id
  // outside the list gives -1.
  const auto found = std::find(settableRecords.begin(), settableRecords.end(), live->AudioIndex());
  own->SetSwitcherIndex(found == settableRecords.end() ? -1 : static_cast<int>(found - settableRecords.begin()));
}

void SoundEffectChanger::OnIndexChanged(int settablePosition) {
  LiveSettings* live = LiveSettingsAccess::Settings();
  CHECK_OR_RETURN_VOID(live != nullptr && settablePosition >= 0 &&
                       settablePosition < static_cast<int>(settableRecords.size()));
  const int id = settableRecords[static_cast<std::size_t>(settablePosition)];
  // With ids 0, 3 and 5, position 2 stores 5. The stored id is not written again, so a report of
  // the position Display has just set changes nothing.
  if (id != live->AudioIndex()) {
    live->SetAudioIndex(id);
  }
}

void SoundEffectChanger::SetDefault() {
  if (LiveSettings* live = LiveSettingsAccess::Settings()) {
    live->SetAudioIndex(0);
  }
  Display();
}

void SoundEffectChanger::OnDestroy() {
  // The switcher's callback captures this component, so it must not outlive it.
  if (Switcher* own = switcher.Get()) {
    own->IndexChangedEvent().Remove(switcherListener);
  }
  for (auto& [button, id] : buttonListeners) {
    if (engine::Button* live = button.Get()) {
      live->OnClick().RemoveListener(id);
    }
  }
}

} // namespace Marivel::GUI
