/*
 * Runs the room's song choice along two paths that OnInitialize picks between. In a public room
 * tile clicks send bans, Update counts down, RandomSong lets the master send a drawn level, and
 * SelectSong, called with the room's choice, spins the list and then waits before the master
 * raises the final event. In a private room the master's click highlights and sends a level and
 * Continue raises the event, while other members follow through SelectSong. Levels, tiles and ban
 * holders share one index, and delayed steps reach the popup through a Ref because it may be gone
 * by then.
 */
#include "multiplayer/room/SongSelectionPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/random/Random.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Marivel {

using platform::rx::MainThreadScheduler;
namespace tween = platform::tween;

namespace {

constexpr float TILE_SPACING = 18.0f;

void Dispose(platform::rx::DisposablePtr& disposable) {
  if (disposable != nullptr) {
    disposable->Dispose();
    disposable = nullptr;
  }
}

void NotFound(int levelId) {
  engine::Debug::LogWarning("Level with id " + std::to_string(levelId) + " was not founded");
}

} // namespace

void SongSelectionPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<SongSelectionPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& body = *PopupLayout::Panel(root, {1200.0f, 960.0f})->gameObject();
  Multiplayer::MultiplayerLayout::Caption(body, "Title", {0.0f, 410.0f}, {900.0f, 90.0f}, 52.0f,
                                          "SONG_SELECTION_TITLE");
  engine::GameObject* holder = PopupLayout::Rect(body, "Countdown", {0.0f, 330.0f}, {900.0f, 70.0f})->gameObject();
  Multiplayer::MultiplayerLayout::Caption(*holder, "Hint", {-110.0f, 0.0f}, {640.0f, 60.0f}, 32.0f,
                                          "SONG_SELECTION_BAN_HINT");
  popup->countdownText = PopupLayout::Label(*holder, "Time", {340.0f, 0.0f}, {180.0f, 70.0f}, 48.0f);
  popup->countdownHolder = holder;

  // The visible area and, inside it, the tiles the scroll lays out and wraps around.
  engine::RectTransform* area = PopupLayout::Rect(body, "DataBackground", {0.0f, -60.0f}, {520.0f, 654.0f});
  Multiplayer::MultiplayerLayout::Picture(*area->gameObject(), "Frame", {0.0f, 0.0f}, {560.0f, 690.0f},
                                          "Multiplayer/SongListFrame")
      ->SetType(engine::ImageType::Sliced);
  engine::RectTransform* songs = PopupLayout::Rect(*area->gameObject(), "SongScroll", {0.0f, 0.0f}, {520.0f, 654.0f});
  auto* spawner = songs->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  // Tiles are spawned under the same transform the scroll is given to lay out, so what the spawner
  // creates is what the scroll moves.
  spawner->SetTargetTransform(songs);
  spawner->SetTemplate(MainMenu::LevelView::TEMPLATE);
  popup->spawner = spawner;
  auto* infinite = area->gameObject()->AddComponent<Multiplayer::InfiniteScroll>();
  infinite->SetParts(songs, area, TILE_SPACING);
  popup->scroll = infinite;

  engine::Text* caption = nullptr;
  popup->continueButton =
      PopupLayout::ButtonWithCaption(body, "ContinueButton", {0.0f, -420.0f}, {420.0f, 110.0f}, &caption);
  // The key has to be set before the next button is made, as that call reuses the caption pointer.
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("MULTIPLAYER_CONTINUE_BUTTON");
  popup->closeButton = PopupLayout::ButtonWithCaption(body, "CloseButton", {540.0f, 420.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
}

void SongSelectionPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<SongSelectionPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

bool SongSelectionPopup::IsPublic() const { return data.Room != nullptr && data.Room->IsPublicRoom(); }
bool SongSelectionPopup::IsMaster() const { return data.Room != nullptr && data.Room->IsLocalMaster(); }

void SongSelectionPopup::OnInitialize() {
  if (Common::GUI::ViewSpawner* tiles = spawner.Get()) {
    levelsViews = tiles->Spawn<std::shared_ptr<GameLevel>, MainMenu::LevelView>(data.Levels);
  }
  for (std::size_t i = 0; i < levelsViews.size(); ++i) {
    MainMenu::LevelView* view = levelsViews[i];
    view->gameObject()->SetName(view->gameObject()->GetName() + std::to_string(i));
    view->SetLevelNumberText(static_cast<int>(i) + 1);
    view->ShowRank(false);
    // Every offered song can be danced here, whatever the story progress.
    if (engine::GameObject* lock = view->LockParent()) {
      lock->SetActive(false);
    }
  }
  if (Multiplayer::InfiniteScroll* list = scroll.Get()) {
    list->SetWrap(IsPublic());
    list->Init();
    list->SetPosition(0.0f);
  }
  if (engine::Button* button = continueButton.Get()) {
    button->gameObject()->SetActive(false);
  }
  // Leaving without a song is offered only to a private room's master, and it asks the room to
  // close the picker for everybody.
  if (engine::Button* button = closeButton.Get()) {
    button->gameObject()->SetActive(!IsPublic() && IsMaster());
  }
  if (IsPublic()) {
    if (engine::GameObject* holder = countdownHolder.Get()) {
      holder->SetActive(true);
    }
    ShowCountdown(COUNTDOWN);
    if (data.Room != nullptr) {
      bansConnection = data.Room->OnMemberPropertiesChanged().Connect([this] { RefreshBans(); });
    }
    for (MainMenu::LevelView* view : levelsViews) {
      Multiplayer::SongBanHolder* holder = Multiplayer::SongBanHolder::AddTo(*view->gameObject());
      holder->SpawnBans(BAN_MARKS);
      banHolders.push_back(holder);
      tileConnections.Add(
          view->OnLevelButtonClickedEvent.Connect([this](const std::shared_ptr<GameLevel>& level) { SetBan(level); }));
    }
    // Every member runs its own countdown; only the master's ends in the draw.
    engine::Ref<SongSelectionPopup> self(this);
    // A 5 s wait, a 20 s countdown and a 1.5 s pause put the draw about 26.5 s after opening. Bans
    // are already accepted during the first wait.
    wait = MainThreadScheduler::Schedule(WAIT_BEFORE_COUNTDOWN, [self] {
      if (SongSelectionPopup* popup = self.Get()) {
        popup->countingDown = true;
        popup->countdownTime = 0.0f;
      }
    });
    // A public room stops here, so its overlay, close and continue buttons get no listener from
    // this popup.
    return;
  }
  if (engine::GameObject* holder = countdownHolder.Get()) {
    holder->SetActive(false);
  }
  // Other members get no click handlers; the master's pick reaches them through SelectSong.
  if (!IsMaster()) {
    return;
  }
  engine::Ref<SongSelectionPopup> self(this);
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (SongSelectionPopup* popup = self.Get()) {
          popup->CloseForAll();
        }
      });
    }
  }
  if (engine::Button* button = continueButton.Get()) {
    button->OnClick().AddListener([self] {
      if (SongSelectionPopup* popup = self.Get()) {
        popup->OnContinueButtonClicked();
      }
    });
  }
  for (MainMenu::LevelView* view : levelsViews) {
    tileConnections.Add(view->OnLevelButtonClickedEvent.Connect(
        [this](const std::shared_ptr<GameLevel>& level) { OnLevelButtonClicked(level); }));
  }
  RefreshContinueButton();
}

void SongSelectionPopup::Update() {
  if (!countingDown) {
    return;
  }
  countdownTime += engine::Time::DeltaTime();
  // Clamped because the last frame can overshoot: at 20.2 s the text reads 0.0 rather than -0.2.
  ShowCountdown(std::max(COUNTDOWN - countdownTime, 0.0f));
  if (countdownTime < COUNTDOWN) {
    return;
  }
  // Cleared first so that later frames cannot schedule a second draw. The wait handle is free for
  // reuse, since the countdown starts only when its first task runs.
  countingDown = false;
  engine::Ref<SongSelectionPopup> self(this);
  wait = MainThreadScheduler::Schedule(WAIT_AFTER_COUNTDOWN, [self] {
    if (SongSelectionPopup* popup = self.Get()) {
      popup->RandomSong();
    }
  });
}

void SongSelectionPopup::ShowCountdown(float remaining) {
  if (engine::Text* text = countdownText.Get()) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(remaining));
    text->SetText(buffer);
  }
}

void SongSelectionPopup::RandomSong() {
  // Set on every member. It also makes SetBan ignore a click that still arrives, so no ban is sent
  // from here once the draw begins.
  tilesDisabled = true;
  for (MainMenu::LevelView* view : levelsViews) {
    view->DisableButton();
  }
  // Mastership is checked at the moment of the draw, so a member that took over during the
  // countdown is the one that draws.
  if (IsMaster() && data.Room != nullptr) {
    data.Room->SetDanceLevel(GetRandomSongId());
  }
}

int SongSelectionPopup::GetRandomSongId() const {
  const std::vector<int> banned = data.Room != nullptr ? data.Room->BannedSongs() : std::vector<int>{};
  std::vector<int> candidates;
  std::vector<int> all;
  // Null levels are left out of both lists. With 4, 7 and 9 offered and 7 banned twice, the draw
  // is between 4 and 9; with all three banned it is among all three again, and -1 comes back only
  // when no level is offered.
  for (const auto& level : data.Levels) {
    if (level == nullptr) {
      continue;
    }
    all.push_back(level->Id);
    if (std::find(banned.begin(), banned.end(), level->Id) == banned.end()) {
      candidates.push_back(level->Id);
    }
  }
  if (candidates.empty()) {
    candidates = all;
  }
  if (candidates.empty()) {
    return -1;
  }
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int SongSelectionPopup::IndexOf(int levelId) const {
  for (std::size_t i = 0; i < data.Levels.size(); ++i) {
    if (data.Levels[i] != nullptr && data.Levels[i]->Id == levelId) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void SongSelectionPopup::SelectSong(int levelId) {
  const int index = IndexOf(levelId);
  // The master goes through the same spin as everybody here, because its own draw selected nothing
  // locally.
  if (IsPublic()) {
    engine::Debug::LogWarning("Get song id: " + std::to_string(levelId));
    if (index < 0) {
      return;
    }
    // A countdown still running on this member only disables the tiles when it ends.
    AutoScroll(index);
    return;
  }
  // The master already highlighted its pick in OnLevelButtonClicked, so a report of it is ignored.
  if (IsMaster()) {
    return;
  }
  if (index < 0) {
    NotFound(levelId);
    return;
  }
  LookAtView(index);
  SelectSongByLevel(levelId);
}

void SongSelectionPopup::AutoScroll(int index) {
  const int levelId = data.Levels[static_cast<std::size_t>(index)]->Id;
  Multiplayer::InfiniteScroll* list = scroll.Get();
  const int n = static_cast<int>(levelsViews.size());
  // With fewer than two tiles or no scroll there is nothing to spin, so the start wait begins at
  // once.
  if (list == nullptr || n < 2) {
    WaitAndStart(levelId);
    return;
  }
  list->Init();
  // Ten full laps plus the tile's index: index 2 of 5 tiles gives 52 steps, which in a wrapping
  // list looks the same as 2 steps.
  const float target = list->Step() * static_cast<float>(index + SPIN_LAPS * n);
  engine::Ref<SongSelectionPopup> self(this);
  MoveTo(target, SPIN_DURATION, [self, levelId] {
    if (SongSelectionPopup* popup = self.Get()) {
      popup->WaitAndStart(levelId);
    }
  });
}

void SongSelectionPopup::MoveTo(float target, float seconds, std::function<void()> done) {
  // One tween drives the list at a time, so an unfinished one is stopped before a new target would
  // compete with it.
  if (move != nullptr) {
    move->Kill();
  }
  engine::Ref<Multiplayer::InfiniteScroll> list = scroll;
  move = tween::Tweens::To<float>([list] { return list.Get() != nullptr ? list.Get()->Position() : 0.0f; },
                                  [list](float value) {
                                    if (Multiplayer::InfiniteScroll* scrollList = list.Get()) {
                                      scrollList->SetPosition(value);
                                    }
                                  },
                                  target, seconds);
  move->SetEase(tween::Ease::OutCirc).SetTarget(this);
  if (done) {
    move->OnComplete(std::move(done));
  }
}

void SongSelectionPopup::WaitAndStart(int levelId) {
  SelectSongByLevel(levelId);
  engine::Ref<SongSelectionPopup> self(this);
  // A newer choice replaces the pending start, so two reports do not raise the final event twice.
  Dispose(startWait);
  startWait = MainThreadScheduler::Schedule(WAIT_BEFORE_START, [self] {
    SongSelectionPopup* popup = self.Get();
    // The member that is master by then starts the match; the popup stays until the scene goes.
    if (popup != nullptr && popup->IsMaster() && popup->selectedLevel != nullptr) {
      popup->OnSongFinallySelectedEvent.Invoke(popup->selectedLevel->Id);
    }
  });
}

void SongSelectionPopup::LookAtView(int index) {
  Multiplayer::InfiniteScroll* list = scroll.Get();
  if (list == nullptr || list->Step() <= 0.0f) {
    return;
  }
  const float beyond = list->MaxPlainPosition();
  if (beyond < 0.0f) {
    return;
  }
  const float step = list->Step();
  const int n = list->Count();
  const int visible = static_cast<int>(std::floor(list->VisibleHeight() / step));
  const float p = list->Position();
  // Rounded up so that a tile cut off at the top does not count as visible: with a step of 100, a
  // height of 650 and position 150, tiles 2 to 7 do.
  const int first = p > 0.0f ? static_cast<int>(std::ceil(p / step)) : 0;
  const int last = first + visible - 1;
  if (index >= first && index <= last) {
    return;
  }
  // Scrolls just far enough: a tile above goes to the top edge, one below to the bottom edge. In
  // the same numbers, with 10 tiles and a limit of 350, index 1 gives 100 and index 8 gives 350 -
  // 100 = 250.
  const float target =
      index < first ? step * static_cast<float>(index) : beyond - step * static_cast<float>(n - 1 - index);
  MoveTo(target, LOOK_AT_DURATION, nullptr);
}

void SongSelectionPopup::SelectSongByLevel(int levelId) {
  const int index = IndexOf(levelId);
  // Without a spawner there are levels but no tiles, so the index is checked against the tiles as
  // well.
  if (index < 0 || static_cast<std::size_t>(index) >= levelsViews.size()) {
    NotFound(levelId);
    return;
  }
  if (selectedLevel != nullptr) {
    if (const int previous = IndexOf(selectedLevel->Id); previous >= 0) {
      levelsViews[static_cast<std::size_t>(previous)]->SetHighlightEnabled(false);
    }
  }
  selectedLevel = data.Levels[static_cast<std::size_t>(index)];
  levelsViews[static_cast<std::size_t>(index)]->SetHighlightEnabled(true);
}

void SongSelectionPopup::SetBan(const std::shared_ptr<GameLevel>& level) {
  if (level != nullptr && data.Room != nullptr && !tilesDisabled) {
    // Only sends the ban; the marks change when the room reports new member properties and
    // RefreshBans runs.
    data.Room->SetSongBan(level->Id);
  }
}

void SongSelectionPopup::RefreshBans() {
  // Marks are rebuilt from nothing each time, so a member who moves a ban to another song takes
  // the old mark away. A song listed twice gets two marks, up to BAN_MARKS.
  for (Multiplayer::SongBanHolder* holder : banHolders) {
    holder->Clear();
  }
  if (data.Room == nullptr) {
    return;
  }
  for (const int levelId : data.Room->BannedSongs()) {
    const int index = IndexOf(levelId);
    if (index < 0 || static_cast<std::size_t>(index) >= banHolders.size()) {
      NotFound(levelId);
      continue;
    }
    banHolders[static_cast<std::size_t>(index)]->ShowOneMore();
  }
}

void SongSelectionPopup::OnLevelButtonClicked(const std::shared_ptr<GameLevel>& level) {
  if (level == nullptr) {
    return;
  }
  // Highlighted here because SelectSong ignores the master in a private room.
  SelectSongByLevel(level->Id);
  if (data.Room != nullptr) {
    data.Room->SetDanceLevel(level->Id);
  }
  RefreshContinueButton();
}

void SongSelectionPopup::RefreshContinueButton() {
  engine::Button* button = continueButton.Get();
  if (button == nullptr || IsPublic() || !IsMaster()) {
    return;
  }
  button->gameObject()->SetActive(true);
  // Continue is visible but cannot be pressed until a song is picked.
  button->SetInteractable(selectedLevel != nullptr);
}

void SongSelectionPopup::OnContinueButtonClicked() {
  if (IsClosed() || selectedLevel == nullptr) {
    return;
  }
  // Raised before Close, because OnDestroy clears the event's listeners.
  OnSongFinallySelectedEvent.Invoke(selectedLevel->Id);
  Close();
}

void SongSelectionPopup::CloseForAll() {
  if (data.Room != nullptr) {
    data.Room->SetCloseDialogs();
  }
}

void SongSelectionPopup::OnDestroy() {
  Dispose(wait);
  Dispose(startWait);
  if (move != nullptr) {
    move->Kill();
    move = nullptr;
  }
  // The ban and tile handlers capture a raw this pointer, so they must be disconnected before the
  // popup goes.
  bansConnection.Disconnect();
  tileConnections.DisconnectAll();
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get(), continueButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  OnSongFinallySelectedEvent.Clear();
  BaseDialogData::OnDestroy();
}

} // namespace Marivel
