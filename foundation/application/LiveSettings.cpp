/*
 * Turns the stored integers into the sprites, effects, slot designs and sounds they stand for.
 * Each setter stores its number, finds the option list in the table database and lets Pick copy
 * the chosen option into the matching optional. Init runs the same path for the loaded values, so
 * loading and changing a choice follow the same rules. The tables have to be in the database
 * before Init, or the choices stay unresolved until they are set again.
 */
#include "foundation/application/LiveSettings.h"

#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"
#include "foundation/tables/MarkerEffectRecord.h"
#include "foundation/tables/MarkerSpritesRecord.h"
#include "foundation/tables/SlotsDesignRecord.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/TapSoundRecord.h"

#include <memory>
#include <vector>

namespace Marivel {

namespace {

using Quorin::TableDatabase::Core::TDB;
using namespace Data::TableDatabase::Records;

// The first row of a table whose readers use only that row; null without table or rows.
template <typename TRecord>
std::shared_ptr<const TRecord> FirstRow() {
  auto table = TDB::RuntimeInstance().GetTable<TRecord>();
  if (table == nullptr || table->Records().empty()) {
    return nullptr;
  }
  // Returning the shared pointer keeps the row alive while a caller points into its lists. A null
  // first row comes back as null, which callers treat like a missing table.
  return table->Records().front();
}

// The option at `index`, falling back to the first option when the stored value does not fit
// the list (the index is then set to 0, so the next save stores a valid choice).
template <typename T>
std::optional<T> Pick(const std::vector<T>* options, int& index, const char* name) {
  // A null list means that the table or row was not found. The index is left as it is, so the
  // player's choice is not lost when there is nothing to check it against.
  if (options == nullptr || options->empty()) {
    engine::Debug::LogWarning(std::string("LiveSettings: no ") + name + " options are shipped; none is used");
    return std::nullopt;
  }
  // With three options, 0 to 2 are accepted, while 3 or -1 becomes 0.
  if (index < 0 || index >= static_cast<int>(options->size())) {
    engine::Debug::LogWarning(std::string("LiveSettings: stored ") + name + " " + std::to_string(index) +
                              " is not one of the " + std::to_string(options->size()) + " options; using the first");
    // The index is a reference to the caller's member, so this corrects the stored choice itself.
    index = 0;
  }
  // The option is copied into the result, which therefore does not depend on the table row
  // afterwards.
  return (*options)[static_cast<size_t>(index)];
}

} // namespace

// Passes each stored index back through its own setter. The number stays the same unless Pick
// corrects it; the gain is the resolved option.
void LiveSettings::Init() {
  RebuildSoundPairs();
  SetWaterfallMarkerSpriteIndex(waterfallMarkerSpriteIndex);
  SetReflectMarkerSpriteIndex(reflectMarkerSpriteIndex);
  SetBubbleMarkerSpriteIndex(bubbleMarkerSpriteIndex);
  SetWaterfallTapEffectIndex(waterfallTapEffectIndex);
  SetReflectTapEffectIndex(reflectTapEffectIndex);
  SetBubbleTapEffectIndex(bubbleTapEffectIndex);
  SetWaterfallSlotsDesignIndex(waterfallSlotsDesignIndex);
  SetReflectSlotsDesignIndex(reflectSlotsDesignIndex);
}

void LiveSettings::SetAudioIndex(int value) {
  audioIndex = value;
  RebuildSoundPairs();
}

void LiveSettings::SetWaterfallMarkerSpriteIndex(int value) {
  // The member is set before Pick because Pick checks and may correct it in place. The other index
  // setters keep this order too.
  waterfallMarkerSpriteIndex = value;
  // The row stays in a local variable so that the list Pick reads through a pointer lives until
  // the copy is made.
  auto row = FirstRow<MarkerSpritesRecord>();
  waterfallMarkerSprites =
      Pick(row != nullptr ? &row->WaterfallSprites() : nullptr, waterfallMarkerSpriteIndex, "Waterfall sprite set");
}

void LiveSettings::SetReflectMarkerSpriteIndex(int value) {
  reflectMarkerSpriteIndex = value;
  auto row = FirstRow<MarkerSpritesRecord>();
  reflectMarkerSprites =
      Pick(row != nullptr ? &row->ReflectSprites() : nullptr, reflectMarkerSpriteIndex, "Reflect sprite set");
}

void LiveSettings::SetBubbleMarkerSpriteIndex(int value) {
  bubbleMarkerSpriteIndex = value;
  auto row = FirstRow<MarkerSpritesRecord>();
  bubbleMarkerSprites =
      Pick(row != nullptr ? &row->BubbleSprites() : nullptr, bubbleMarkerSpriteIndex, "Bubble sprite set");
}

namespace {

// Effects have one row per marker family, so the row is found by its type and not by position. A
// family without a row leaves the list null, and Pick then warns and returns nothing.
std::optional<MarkerEffects> PickEffects(QTEType family, int& index, const char* name) {
  auto table = TDB::RuntimeInstance().GetTable<MarkerEffectRecord>();
  const std::vector<MarkerEffects>* options = nullptr;
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->QTEType() == family) {
        options = &row->MarkerEffects();
        // The first row of the family wins; later rows of the same family are not looked at.
        break;
      }
    }
  }
  return Pick(options, index, name);
}

} // namespace

void LiveSettings::SetWaterfallTapEffectIndex(int value) {
  waterfallTapEffectIndex = value;
  waterfallEffects = PickEffects(QTEType::Waterfall, waterfallTapEffectIndex, "Waterfall tap-effect set");
}

void LiveSettings::SetReflectTapEffectIndex(int value) {
  reflectTapEffectIndex = value;
  reflectEffects = PickEffects(QTEType::Reflect, reflectTapEffectIndex, "Reflect tap-effect set");
}

void LiveSettings::SetBubbleTapEffectIndex(int value) {
  bubbleTapEffectIndex = value;
  bubbleEffects = PickEffects(QTEType::Bubble, bubbleTapEffectIndex, "Bubble tap-effect set");
}

void LiveSettings::SetWaterfallSlotsDesignIndex(int value) {
  waterfallSlotsDesignIndex = value;
  auto row = FirstRow<SlotsDesignRecord>();
  waterfallSlot =
      Pick(row != nullptr ? &row->WaterfallDesign() : nullptr, waterfallSlotsDesignIndex, "Waterfall slot design");
}

void LiveSettings::SetReflectSlotsDesignIndex(int value) {
  reflectSlotsDesignIndex = value;
  auto row = FirstRow<SlotsDesignRecord>();
  reflectSlot = Pick(row != nullptr ? &row->ReflectDesign() : nullptr, reflectSlotsDesignIndex, "Reflect slot design");
}

// The result points into this object's optionals, so a later change of the tap effect can alter or
// empty what it refers to. It is null when that family's set is unresolved.
const LiveSettings::Effects* LiveSettings::EffectByType(QTEType type) const {
  switch (type) {
  case QTEType::Bubble: return BubbleEffects();
  case QTEType::Reflect: return ReflectEffects();
  default: return WaterfallEffects();
  }
}

std::string LiveSettings::GetCorrectName(SoundLabel label) const {
  const auto found = soundPairs.find(label);
  return found != soundPairs.end() ? found->second : Common::EnumName(label);
}

void LiveSettings::RebuildSoundPairs() {
  // Clearing comes first so that a missing table or an unknown id leaves an empty map and not the
  // sounds of the previous set.
  soundPairs.clear();
  auto table = TDB::RuntimeInstance().GetTable<TapSoundRecord>();
  if (table == nullptr) {
    return;
  }
  for (const auto& row : table->Records()) {
    // The stored number is compared with the row's id, unlike the other choices, which are list
    // positions: 5 means the row with id 5, wherever it stands.
    if (row != nullptr && row->Id() == audioIndex) {
      for (const SoundPair& pair : row->SoundPairs()) {
        // emplace does not overwrite, so when a set names a label twice the first sound stays.
        soundPairs.emplace(pair.label, pair.soundEffectName);
      }
      return;
    }
  }
}

} // namespace Marivel
