#pragma once

#include "battle/services/IGameInfoView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/tween/Tween.h"
#include "progression/levels/GameLevel.h"

namespace Marivel::GUI {

// The level intro: the song (artist and title), then the letter needed to pass, each faded in and
// out. When it hides it starts the battle proper on the running battle. ShownTime is what the
// battle's event clock reserves for the intro (two fades and the two holds); the intro itself
// runs two more fades in its sequence and the fade of Hide, so it ends 2 × animationTime + the
// hide fade later than that.
class GameInfoView : public Common::GUI::BaseTargetViewer<GameLevel>, public IGameInfoView {
public:
  static constexpr const char* TARGET_LETTER_KEY = "GAMEINFOVIEW_TARGETLETTERTEXT";
  static constexpr const char* SOUND_NAME = "Info_pop_up";

  void SetCanvasGroup(engine::CanvasGroup* value) { canvasGroup = value; }
  void SetSongInfoParent(engine::GameObject* value) { songInfoParent = value; }
  void SetLevelInfoParent(engine::GameObject* value) { levelInfoParent = value; }
  void SetArtistNameText(engine::Text* value) { artistNameText = value; }
  void SetSongNameText(engine::Text* value) { songNameText = value; }
  void SetLetterToPassText(engine::Text* value) { letterToPassText = value; }
  void SetTimings(float animation, float songInfo, float levelInfo) {
    animationTime = animation;
    songInfoTime = songInfo;
    levelInfoTime = levelInfo;
  }

  void Show(const GameLevel& level) override;
  // Fades out, then deactivates, restores the alpha and starts the battle proper. Hiding a view
  // whose intro is not running (the viewers' first hide) only deactivates it.
  void Hide() override;
  float ShownTime() const override { return songInfoTime + levelInfoTime + 2.0f * animationTime; }
  // A fade of the panel to 0 over animationTime.
  platform::tween::TweenPtr HideSongInfo();

protected:
  void OnDestroy() override;

private:
  void SetInfoParents(bool songInfo);
  void FinishHiding();

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> songInfoParent;
  engine::Ref<engine::GameObject> levelInfoParent;
  engine::Ref<engine::Text> artistNameText;
  engine::Ref<engine::Text> songNameText;
  engine::Ref<engine::Text> letterToPassText;
  float animationTime = 1.0f;
  float songInfoTime = 3.0f;
  float levelInfoTime = 3.0f;
  bool introRunning = false;
};

} // namespace Marivel::GUI
