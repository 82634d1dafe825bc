/*
 * Gives each of the three marker families a switcher over its tap-effect sets and keeps the chosen
 * index per family in the live settings. Awake reads the sets from the table, Start sizes and
 * hooks the switchers from them, and Refresh moves the switchers to the stored indices. A change
 * comes back through OnIndexChanged, which stores it and announces the family. SetParts has to run
 * before Start, and Awake before Start, since the limits come from markerEffects.
 */
#include "hud/settings/TapEffectsChanger.h"

#include "engine/core/Check.h"
#include "foundation/tables/MarkerEffectRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/settings/LiveSettingsAccess.h"

namespace Marivel::GUI {
namespace {

constexpr QTEType Families[] = {QTEType::Waterfall, QTEType::Reflect, QTEType::Bubble};

} // namespace

void TapEffectsChanger::SetParts(Switcher* waterfall, Switcher* reflect, Switcher* bubble, engine::Button* button) {
  waterfallSwitcher = waterfall;
  reflectSwitcher = reflect;
  bubbleSwitcher = bubble;
  defaultButton = button;
}

void TapEffectsChanger::Awake() {
  using Data::TableDatabase::Records::MarkerEffectRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<MarkerEffectRecord>();
  for (QTEType type : Families) {
    if (table == nullptr) {
      break;
    }
    // The scan stops at the first row of the family, so later rows of the same family have no
    // effect and table order decides.
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->QTEType() == type) {
        markerEffects[type] = row->MarkerEffects();
        break;
      }
    }
  }
}

Switcher* TapEffectsChanger::SwitcherOf(QTEType type) const {
  switch (type) {
  case QTEType::Waterfall: return waterfallSwitcher.Get();
  case QTEType::Reflect: return reflectSwitcher.Get();
  case QTEType::Bubble: return bubbleSwitcher.Get();
  default: return nullptr;
  }
}

int TapEffectsChanger::StoredIndex(QTEType type) {
  const LiveSettings* live = LiveSettingsAccess::Settings();
  if (live == nullptr) {
    // Without settings there is no stored index; -1 lies outside every list and equals no valid
    // choice.
    return -1;
  }
  switch (type) {
  case QTEType::Waterfall: return live->WaterfallTapEffectIndex();
  case QTEType::Reflect: return live->ReflectTapEffectIndex();
  default: return live->BubbleTapEffectIndex();
  }
}

void TapEffectsChanger::Start() {
  for (QTEType type : Families) {
    if (Switcher* switcher = SwitcherOf(type)) {
      // A family without a table row gets an empty list here through the map's operator[], so its
      // limit becomes 0.
      switcher->MaxIndex = static_cast<int>(markerEffects[type].size());
      listeners.push_back(switcher->IndexChangedEvent().Add([this, type](int index) { OnIndexChanged(type, index); }));
    }
  }
  if (engine::Button* button = defaultButton.Get()) {
    // The id is kept apart from the switchers' ids because it belongs to a different event.
    defaultListener = button->OnClick().AddListener([this] { SetDefault(); });
  }
  Refresh();
}

void TapEffectsChanger::Refresh() {
  // Bubble, Reflect, Waterfall: the preview ends on Waterfall.
  for (QTEType type : {QTEType::Bubble, QTEType::Reflect, QTEType::Waterfall}) {
    if (Switcher* switcher = SwitcherOf(type)) {
      // With four sets, a stored 3 is passed on as 3, while a stored 4 or 5 becomes -1.
      const int stored = StoredIndex(type);
      // A stored set that is not in the list is -1, which the switcher ignores.
      switcher->SetSwitcherIndex(stored < static_cast<int>(markerEffects[type].size()) ? stored : -1);
    }
  }
}

void TapEffectsChanger::OnIndexChanged(QTEType type, int index) {
  LiveSettings* live = LiveSettingsAccess::Settings();
  CHECK_OR_RETURN_VOID(live != nullptr);
  // Only the write depends on a change. The broadcast below runs either way, so picking the stored
  // set again still announces its family.
  if (index != StoredIndex(type)) {
    switch (type) {
    case QTEType::Waterfall: live->SetWaterfallTapEffectIndex(index); break;
    case QTEType::Reflect: live->SetReflectTapEffectIndex(index); break;
    default: live->SetBubbleTapEffectIndex(index); break;
    }
  }
  LiveSettingsAccess::BroadcastModeChanged(type);
}

void TapEffectsChanger::SetDefault() {
  if (LiveSettings* live = LiveSettingsAccess::Settings()) {
    // All three indices are written before Refresh reads them back. A switcher that then reports 0
    // finds it already stored, so OnIndexChanged just broadcasts.
    live->SetWaterfallTapEffectIndex(0);
    live->SetReflectTapEffectIndex(0);
    live->SetBubbleTapEffectIndex(0);
  }
  Refresh();
}

void TapEffectsChanger::OnDestroy() {
  std::size_t next = 0;
  for (QTEType type : Families) {
    if (Switcher* switcher = SwitcherOf(type); switcher != nullptr && next < listeners.size()) {
      switcher->IndexChangedEvent().Remove(listeners[next++]);
    }
  }
  // defaultListener stays -1 until Start hooks the button, so a component destroyed before that
  // has no click listener to remove.
  if (engine::Button* button = defaultButton.Get(); button != nullptr && defaultListener >= 0) {
    button->OnClick().RemoveListener(defaultListener);
  }
}

} // namespace Marivel::GUI
