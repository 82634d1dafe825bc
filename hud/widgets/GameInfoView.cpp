/*
 * Plays the stage intro: song details, then level details, then the start of the battle. Both
 * panels share one canvas group, so they are swapped while its alpha is 0. When the sequence
 * completes it calls Hide, which fades the group and leads to FinishHiding, where the running
 * battle is told to begin. The introRunning flag makes that path run once per Show; a later Hide
 * only hides.
 */
#include "hud/widgets/GameInfoView.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "foundation/common/EnumNames.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "battle/services/BattlePorts.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Marivel::GUI {
namespace {
namespace tw = platform::tween;
} // namespace

void GameInfoView::Show(const GameLevel& level) {
  BaseTargetViewer::Show(level);
  // Set on each Show, so that the next Hide takes the fading path that starts the battle.
  introRunning = true;
  if (engine::Text* artist = artistNameText.Get()) {
    artist->SetText(level.StageMusicInfo.Artist);
  }
  if (engine::Text* song = songNameText.Get()) {
    song->SetText(level.StageMusicInfo.Name);
  }
  if (engine::Text* letter = letterToPassText.Get()) {
    letter->SetText(Localization::LocalizationManager::GetFormatLocalizedString(
        TARGET_LETTER_KEY, {Common::EnumName(level.LetterToPass)}));
  }
  SetInfoParents(true);
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group != nullptr) {
    // Stops an intro still in progress, which is tied to this group, before the new one starts
    // from alpha 0.
    tw::Tweens::Kill(group);
    group->SetAlpha(0.0f);
  }
  engine::Ref<GameInfoView> self(this);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->Append(WidgetTweens::Fade(group, 1.0f, animationTime));
  sequence->AppendInterval(songInfoTime);
  sequence->Append(WidgetTweens::Fade(group, 0.0f, animationTime));
  // Runs between the fade-out and the next fade-in, so the change of panel is not seen.
  sequence->AppendCallback([self] {
    if (GameInfoView* view = self.Get()) {
      view->SetInfoParents(false);
    }
  });
  sequence->Append(WidgetTweens::Fade(group, 1.0f, animationTime));
  sequence->AppendInterval(levelInfoTime);
  sequence->Append(WidgetTweens::Fade(group, 0.0f, animationTime));
  sequence->OnComplete([self] {
    if (GameInfoView* view = self.Get()) {
      view->Hide();
    }
  });
  // Ties the whole sequence to the group, which is how Show and OnDestroy can stop it.
  if (group != nullptr) {
    sequence->SetTarget(group);
  }
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string(SOUND_NAME));
}

void GameInfoView::Hide() {
  if (!introRunning) {
    BaseTargetViewer::Hide();
    return;
  }
  // Cleared before the fade begins, so a second Hide during the fade takes the plain path above
  // and does not start another one.
  introRunning = false;
  engine::Ref<GameInfoView> self(this);
  auto fade = WidgetTweens::Fade(canvasGroup.Get(), 0.0f, animationTime);
  fade->OnComplete([self] {
    if (GameInfoView* view = self.Get()) {
      view->FinishHiding();
    }
  });
}

// The view is hidden before alpha returns to 1, so the panel does not flash back; the battle
// starts last. Without a running battle the view still hides, and only a warning is logged.
void GameInfoView::FinishHiding() {
  BaseTargetViewer::Hide();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(1.0f);
  }
  const auto battle = BattlePorts::Get().RunningBattle;
  if (battle == nullptr) {
    engine::Debug::LogWarning("GameInfoView: no running battle to start");
    return;
  }
  engine::SafeInvoke("GameInfoView battle start", [&battle] { battle->OnBattleStarted(); });
}

// Only fades the shared group: the active panel and introRunning stay as they are, and the caller
// gets the tween to chain on.
tw::TweenPtr GameInfoView::HideSongInfo() { return WidgetTweens::Fade(canvasGroup.Get(), 0.0f, animationTime); }

// Keeps the two panels exclusive: true shows the song's, false the level's.
void GameInfoView::SetInfoParents(bool songInfo) {
  if (engine::GameObject* song = songInfoParent.Get()) {
    song->SetActive(songInfo);
  }
  if (engine::GameObject* info = levelInfoParent.Get()) {
    info->SetActive(!songInfo);
  }
}

void GameInfoView::OnDestroy() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    tw::Tweens::Kill(group);
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
