#pragma once

#include "engine/math/Color.h"
#include "foundation/common/Event.h"
#include "foundation/serialization/JsonField.h"
#include "progression/leveling/BaseLevelingUpData.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// A level and a cumulative experience over leveling rows. The backend is the authority: owners
// set both from its values; the local AddExperience path is kept for completeness.
class BaseExperienceModel {
public:
  BaseExperienceModel() = default;
  BaseExperienceModel(int level, int experience) : Level(level), Experience(experience) {}
  virtual ~BaseExperienceModel() = default;

  Common::Event<int> OnLevelChangedEvent;
  Common::Event<> OnExperienceAmountChangedEvent;
  int Level = 1;
  int Experience = 0;

  // "Level: {0}, Experience: {1}"
  virtual std::string ToString() const;
  // A copy that shares the event subscribers.
  virtual std::unique_ptr<BaseExperienceModel> Clone() const = 0;
  // Rows as plain level rows (copies; the variants read different tables).
  virtual std::vector<BaseLevelingUpData> GetRecords() const = 0;
  virtual int GetNextLevelExperience() const = 0;
  virtual int GetCurrentLevelExperience() const = 0;
  virtual int GetMaxPossibleLevel() const;
  virtual std::string GetDisplayNamePrefix() const;
  virtual std::string GetDisplayName(int level) const;
  // Nothing in the game calls this; the callback is not called.
  virtual void AddExperience(int amount, const std::function<void()>& callback);
  virtual void OnExperienceAdded(const BaseLevelingUpData& row);
  // Raises OnLevelChangedEvent even when the level did not change.
  virtual void SetLevel(int level);
  virtual int GetLevelByExperience(int experience) const = 0;

  void SetExperience(int experience);
  // RequiredExperience of the first row of the level minus Experience; a missing row is logged
  // and answers 0 (nothing left to earn).
  int GetExperienceLeftForLevel(int level) const;
  // -1 when no row has the level.
  int GetRequiredExperienceForLevel(int level) const;
  std::string GetTransitionString(engine::Color transitionTextColor, int startLevel, int endLevel) const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("L", &BaseExperienceModel::Level), Field("E", &BaseExperienceModel::Experience));
  }
};

} // namespace Marivel
