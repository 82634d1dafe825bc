#pragma once

#include "battle/model/CharacterModel.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/EventComboRecord.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace Marivel {

// Each dancer's combo level (consecutive events rated Good or better, kept in its model) and the
// combo multiplier from the shipped combo table. For the local player it shows and hides the HUD's
// combo counter. Row lookup: the LAST row in table order whose ComboLevel is at most the level.
class ComboManager : public Common::Container::IContainerItem {
public:
  using RecordPtr = std::shared_ptr<const Data::TableDatabase::Records::EventComboRecord>;

  void AddCombo(CharacterModel& characterModel);
  void ResetCombo(CharacterModel& characterModel);

  // May answer from the row remembered for this same level; otherwise scans and remembers.
  RecordPtr GetComboRecord(int level);
  RecordPtr GetComboRecord(const CharacterModel& characterModel) { return GetComboRecord(characterModel.ComboLevel); }
  float GetComboMultiplier(const CharacterModel& characterModel) {
    return GetComboMultiplier(characterModel.ComboLevel);
  }
  float GetComboMultiplier(int level);

  static RecordPtr GetComboRecordStatic(int level);
  static RecordPtr GetComboRecordStatic(const CharacterModel& characterModel) {
    return GetComboRecordStatic(characterModel.ComboLevel);
  }
  static float GetComboMultiplierStatic(int level);
  static bool CheckComboLevel(int level);

  // Local player only: the counter shows the dancer's level with this multiplier and effect index.
  void ShowCombo(const CharacterModel& characterModel, float multiplier, int particlesIndex);

  std::type_index ItemType() const override { return typeid(ComboManager); }
  void Dispose() override { disposables.Clear(); }

private:
  void Forget() {
    remembered = nullptr;
    rememberedLevel = -1;
    hasRemembered = false;
  }

  platform::rx::CompositeDisposable disposables;
  RecordPtr remembered;
  int rememberedLevel = -1;
  bool hasRemembered = false;
};

} // namespace Marivel
