#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/BubbleMarkerSprites.h"
#include "foundation/tables/MarkerEffects.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/ReflectMarkerSprites.h"
#include "foundation/tables/ReflectSlotsDesign.h"
#include "foundation/tables/SoundLabel.h"
#include "foundation/tables/WaterfallMarkerSprites.h"
#include "foundation/tables/WaterfallSlotsDesign.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// The player's marker appearance choices, stored inside the user settings as nine integers: the
// tap-sound set (a TapSoundTable row id) and, per family, positions in the shipped option lists
// (sprite set, tap-effect set, slot design). Init resolves them into the options the markers,
// slot rows, rating feedback and sound service read; only the integers are stored.
//
// Stored values are outside input (a profile from an older build, a hand-edited file): a
// position that does not fit its list falls back to the first option, with a warning, and is
// stored as 0 from then on. An unknown tap-sound id leaves the sound map empty, so every label
// plays the sound named after the label.
class LiveSettings {
public:
  using BubbleSprites = Data::TableDatabase::Records::BubbleMarkerSprites;
  using WaterfallSprites = Data::TableDatabase::Records::WaterfallMarkerSprites;
  using ReflectSprites = Data::TableDatabase::Records::ReflectMarkerSprites;
  using Effects = Data::TableDatabase::Records::MarkerEffects;
  using WaterfallSlotDesign = Data::TableDatabase::Records::WaterfallSlotsDesign;
  using ReflectSlotDesign = Data::TableDatabase::Records::ReflectSlotsDesign;

  // Resolves every choice from the stored integers; start-up calls it once on the loaded settings.
  void Init();

  int AudioIndex() const { return audioIndex; }
  void SetAudioIndex(int value);
  int WaterfallMarkerSpriteIndex() const { return waterfallMarkerSpriteIndex; }
  void SetWaterfallMarkerSpriteIndex(int value);
  int ReflectMarkerSpriteIndex() const { return reflectMarkerSpriteIndex; }
  void SetReflectMarkerSpriteIndex(int value);
  int BubbleMarkerSpriteIndex() const { return bubbleMarkerSpriteIndex; }
  void SetBubbleMarkerSpriteIndex(int value);
  int WaterfallTapEffectIndex() const { return waterfallTapEffectIndex; }
  void SetWaterfallTapEffectIndex(int value);
  int ReflectTapEffectIndex() const { return reflectTapEffectIndex; }
  void SetReflectTapEffectIndex(int value);
  int BubbleTapEffectIndex() const { return bubbleTapEffectIndex; }
  void SetBubbleTapEffectIndex(int value);
  int WaterfallSlotsDesignIndex() const { return waterfallSlotsDesignIndex; }
  void SetWaterfallSlotsDesignIndex(int value);
  int ReflectSlotsDesignIndex() const { return reflectSlotsDesignIndex; }
  void SetReflectSlotsDesignIndex(int value);

  // The resolved options; null before Init or when the shipped list is empty.
  const WaterfallSprites* WaterfallMarkerSprites() const { return Get(waterfallMarkerSprites); }
  const ReflectSprites* ReflectMarkerSprites() const { return Get(reflectMarkerSprites); }
  const BubbleSprites* BubbleMarkerSprites() const { return Get(bubbleMarkerSprites); }
  const Effects* WaterfallEffects() const { return Get(waterfallEffects); }
  const Effects* ReflectEffects() const { return Get(reflectEffects); }
  const Effects* BubbleEffects() const { return Get(bubbleEffects); }
  const WaterfallSlotDesign* WaterfallSlot() const { return Get(waterfallSlot); }
  const ReflectSlotDesign* ReflectSlot() const { return Get(reflectSlot); }

  // Bubble and Reflect have their own sets; every other family (Waterfall, Beat) the Waterfall one.
  const Effects* EffectByType(QTEType type) const;
  // The chosen set's sound for the label, or the label's own name when the set has none.
  std::string GetCorrectName(SoundLabel label) const;
  const std::map<SoundLabel, std::string>& SoundPairs() const { return soundPairs; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using S = LiveSettings;
    return std::make_tuple(Field("audioIndex", &S::audioIndex),
                           Field("waterfallMarkerSpriteIndex", &S::waterfallMarkerSpriteIndex),
                           Field("reflectMarkerSpriteIndex", &S::reflectMarkerSpriteIndex),
                           Field("bubbleMarkerSpriteIndex", &S::bubbleMarkerSpriteIndex),
                           Field("waterfallTapEffectIndex", &S::waterfallTapEffectIndex),
                           Field("reflectTapEffectIndex", &S::reflectTapEffectIndex),
                           Field("bubbleTapEffectIndex", &S::bubbleTapEffectIndex),
                           Field("waterfallSlotsDesignIndex", &S::waterfallSlotsDesignIndex),
                           Field("reflectSlotsDesignIndex", &S::reflectSlotsDesignIndex));
  }

private:
  template <typename T>
  static const T* Get(const std::optional<T>& value) {
    return value.has_value() ? &*value : nullptr;
  }
  void RebuildSoundPairs();

  int audioIndex = 0;
  std::map<SoundLabel, std::string> soundPairs;
  int waterfallMarkerSpriteIndex = 0;
  int reflectMarkerSpriteIndex = 0;
  int bubbleMarkerSpriteIndex = 0;
  std::optional<WaterfallSprites> waterfallMarkerSprites;
  std::optional<ReflectSprites> reflectMarkerSprites;
  std::optional<BubbleSprites> bubbleMarkerSprites;
  int waterfallTapEffectIndex = 0;
  int reflectTapEffectIndex = 0;
  int bubbleTapEffectIndex = 0;
  std::optional<Effects> waterfallEffects;
  std::optional<Effects> reflectEffects;
  std::optional<Effects> bubbleEffects;
  int waterfallSlotsDesignIndex = 0;
  int reflectSlotsDesignIndex = 0;
  std::optional<WaterfallSlotDesign> waterfallSlot;
  std::optional<ReflectSlotDesign> reflectSlot;
};

} // namespace Marivel
