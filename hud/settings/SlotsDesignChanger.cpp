/*
 * Ties two switchers to the stored slot designs of Waterfall and Reflect. Start takes the design
 * counts from the table, attaches the listeners and then calls Refresh, which moves the switchers
 * to the stored indexes. A switcher's report comes back through OnIndexChanged, which stores a
 * changed index and broadcasts the family so that the preview rebuilds its row.
 */
#include "hud/settings/SlotsDesignChanger.h"

#include "engine/core/Check.h"
#include "foundation/tables/SlotsDesignRecord.h"
#include "foundation/tables/TDB.h"
#include "hud/settings/LiveSettingsAccess.h"

namespace Marivel::GUI {

void SlotsDesignChanger::SetParts(Switcher* waterfall, Switcher* reflect, engine::Button* button) {
  waterfallSwitcher = waterfall;
  reflectSwitcher = reflect;
  defaultButton = button;
}

void SlotsDesignChanger::Start() {
  using Data::TableDatabase::Records::SlotsDesignRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<SlotsDesignRecord>();
  // Without a usable first row both counts stay 0.
  if (table != nullptr && !table->Records().empty() && table->Records().front() != nullptr) {
    waterfallCount = static_cast<int>(table->Records().front()->WaterfallDesign().size());
    reflectCount = static_cast<int>(table->Records().front()->ReflectDesign().size());
  }
  if (Switcher* switcher = waterfallSwitcher.Get()) {
    switcher->MaxIndex = waterfallCount;
    waterfallListener =
        switcher->IndexChangedEvent().Add([this](int index) { OnIndexChanged(QTEType::Waterfall, index); });
  }
  if (Switcher* switcher = reflectSwitcher.Get()) {
    switcher->MaxIndex = reflectCount;
    reflectListener = switcher->IndexChangedEvent().Add([this](int index) { OnIndexChanged(QTEType::Reflect, index); });
  }
  if (engine::Button* button = defaultButton.Get()) {
    defaultListener = button->OnClick().AddListener([this] { SetDefault(); });
  }
  // Last, so the switchers already have their limits and listeners when the stored indexes are
  // set.
  Refresh();
}

// Reflect goes first, so if both switchers report, the Waterfall broadcast comes last and the
// preview ends on Waterfall.
void SlotsDesignChanger::Refresh() {
  const LiveSettings* live = LiveSettingsAccess::Settings();
  CHECK_OR_RETURN_VOID(live != nullptr);
  if (Switcher* switcher = reflectSwitcher.Get()) {
    switcher->SetSwitcherIndex(live->ReflectSlotsDesignIndex());
  }
  if (Switcher* switcher = waterfallSwitcher.Get()) {
    switcher->SetSwitcherIndex(live->WaterfallSlotsDesignIndex());
  }
}

void SlotsDesignChanger::OnIndexChanged(QTEType type, int index) {
  LiveSettings* live = LiveSettingsAccess::Settings();
  CHECK_OR_RETURN_VOID(live != nullptr);
  if (type == QTEType::Waterfall && index != live->WaterfallSlotsDesignIndex()) {
    live->SetWaterfallSlotsDesignIndex(index);
  } else if (type == QTEType::Reflect && index != live->ReflectSlotsDesignIndex()) {
    live->SetReflectSlotsDesignIndex(index);
  }
  // Sent even when the index equals the stored one, so the preview still turns to this family.
  LiveSettingsAccess::BroadcastModeChanged(type);
}

// The settings are zeroed before the switchers move, so a report of index 0 finds nothing to store
// and only broadcasts.
void SlotsDesignChanger::SetDefault() {
  if (LiveSettings* live = LiveSettingsAccess::Settings()) {
    live->SetWaterfallSlotsDesignIndex(0);
    live->SetReflectSlotsDesignIndex(0);
  }
  Refresh();
}

// Both switchers may outlive this object, and their callbacks capture it.
void SlotsDesignChanger::OnDestroy() {
  if (Switcher* switcher = waterfallSwitcher.Get()) {
    switcher->IndexChangedEvent().Remove(waterfallListener);
  }
  if (Switcher* switcher = reflectSwitcher.Get()) {
    switcher->IndexChangedEvent().Remove(reflectListener);
  }
  if (engine::Button* button = defaultButton.Get(); button != nullptr && defaultListener >= 0) {
    button->OnClick().RemoveListener(defaultListener);
  }
}

} // namespace Marivel::GUI
