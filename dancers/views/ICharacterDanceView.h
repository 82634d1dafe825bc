#pragma once

#include "battle/model/ICharacterView.h"
#include "engine/math/Vector3.h"
#include "progression/common/DanceType.h"

namespace Marivel::Dancers {

// What a dance controller asks of one dancer view on the stage: fragments, idles, reactions, the
// Showtime effect and the animator set of the level's dance type.
class ICharacterDanceView : public ICharacterView {
public:
  ~ICharacterDanceView() override = default;

  // World position of the hips; the controller mirrors a pair around the midpoint of theirs.
  virtual engine::Vector3 HipsPosition() const = 0;
  virtual void UpdateSwapPivot(engine::Vector3 position) = 0;
  virtual void SetDanceType(DanceType danceType) = 0;
  // 0 and up: the dance fragment of that index (the view caps it at its last dance level);
  // -1: the plain idle; -2: the missed idle.
  virtual void UpdateAnimatorWithIndex(int index) = 0;
  // Fires one dance, idle or reaction trigger (a DanceProgressHelper hash); other hashes are ignored.
  virtual void UpdateAnimator(int triggerHash) = 0;
  virtual void PlayShowtimeEffect() = 0;
  virtual void StopShowtimeEffect() = 0;
};

} // namespace Marivel::Dancers
