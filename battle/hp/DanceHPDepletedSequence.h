#pragma once

#include "battle/hp/IDanceHPDepletedHost.h"
#include "engine/core/LifeToken.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel {

class DialogManager;

// The chain of popups when the local player runs out of dance HP: the battle freezes (time scale
// 0, music paused) and the player either buys a restoration (a count-down, then the dance goes
// on) or gives up the level. The battle manager holds one and calls DanceHpDepleted from its
// OnHPDepletedEvent handler.
class DanceHPDepletedSequence {
public:
  explicit DanceHPDepletedSequence(IDanceHPDepletedHost& host);
  ~DanceHPDepletedSequence();
  DanceHPDepletedSequence(const DanceHPDepletedSequence&) = delete;
  DanceHPDepletedSequence& operator=(const DanceHPDepletedSequence&) = delete;

  // Starts the sequence for the local player; any other id, or a call while the sequence is
  // already running, is ignored.
  void DanceHpDepleted(const std::string& playerId);
  // From the first popup until the count-down ends or the player has given up.
  bool IsRunning() const { return running; }

private:
  void ShowHPDepletedPopup();
  void ShowRestoreDialog();
  void OnRestored();
  // When the count-down after a restoration ends.
  void ResumeDance();
  void ShowGiveUpConfirmation();
  void GiveUp();
  // Leaves the battle when a popup of the chain cannot be shown, so the frozen battle never hangs.
  void OnPopupMissing(const char* popup);
  static std::shared_ptr<DialogManager> Dialogs();
  // A dialog action that reaches the sequence only while it exists: a button pressed after the
  // battle has gone does nothing.
  std::function<void()> Step(void (DanceHPDepletedSequence::*method)());

  IDanceHPDepletedHost& host;
  bool running = false;
  engine::LifeToken life;
};

} // namespace Marivel
