#pragma once

#include "battle/model/CharacterModel.h"
#include "battle/model/ICharacterController.h"
#include "dancers/views/ICharacterDanceView.h"
#include "engine/core/Object.h"
#include "platform/rx/IDisposable.h"

#include <vector>

namespace Marivel::Dancers {

// The shared dance logic of every dancer's controller: 16-second fragments that climb through the
// dance levels while the player keeps hitting, the missed idle after a broken run, the plain idle,
// the reactions and the Showtime effect. It also times the current fragment for the HUD's dance
// progress bar. Fragments run on scaled game time, so a paused battle freezes them.
class BaseCharacterController : public ICharacterController {
public:
  static constexpr float FRAGMENT_LENGTH = 16.0f;

  BaseCharacterController(CharacterModel model, std::vector<ICharacterDanceView*> views);
  ~BaseCharacterController() override;
  BaseCharacterController(const BaseCharacterController&) = delete;
  BaseCharacterController& operator=(const BaseCharacterController&) = delete;

  CharacterModel& Model() override { return characterModel; }
  std::vector<ICharacterView*> Views() override;
  // The live views as the dance interface, in creation order.
  std::vector<ICharacterDanceView*> DanceViews() const;
  void SetDanceType(DanceType danceType) override;
  DanceType CurrentDanceType() const { return currentDanceType; }
  void BreakSequence() override;
  void ContinuePlaying() override;
  void Stop() override;
  void Rewind() override;
  void PlayReaction(DanceReaction reaction) override;
  void PlayPreMatchReaction() override;
  void PlayShowtimeEffect() override;
  void StopShowtimeEffect() override;
  void Dispose() override;

  // TimingChanged is raised every frame while the controller lives, NewFragment whenever a fragment
  // starts; Stop and Rewind raise both. The fragment state lives in the model.
  bool IsFragmentRunning() const { return fragmentTimer != nullptr; }

protected:
  bool IsDisposed() const { return disposed; }

private:
  struct ViewEntry {
    ICharacterDanceView* view = nullptr;
    // Views that are engine objects can be destroyed with their scene; those are skipped then.
    engine::Ref<engine::Object> object;
    bool tracked = false;
    bool IsAlive() const { return !tracked || object.IsAlive(); }
  };

  void IncreaseLevel();
  void UpdateViewWithIndex(int index);
  void UpdateView(int triggerHash);
  void StopTimer();
  void DoUpdate();

  CharacterModel characterModel;
  std::vector<ViewEntry> characterViews;
  DanceType currentDanceType = DanceType::RockNRoll;
  platform::rx::DisposablePtr updater;
  platform::rx::DisposablePtr fragmentTimer;
  bool disposed = false;
};

} // namespace Marivel::Dancers
