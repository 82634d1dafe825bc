/*
 * Tests the mode and song pickers against a fake room, in which a master's choice is recorded as a
 * write and goes no further. The test plays the service: it reads the write with Written and
 * passes the value to the pickers through SelectMode or SelectSong. In a public room the master's
 * picker draws the mode or song and goes on by itself after timed steps; in a private room the
 * master picks and presses Continue. All pickers of a test share one dialog manager and report
 * their final choice into finalModes or finalSongs, so an extra report from a guest would show.
 */
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/SongSelectionPopup.h"

#include "engine/testing/HeadlessDriver.h"
#include "menus/chapters/LevelView.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/room/FakeLobbyRoom.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {
namespace {

using roomtest::FakeLobbyRoom;
using roomtest::SharedRoom;

std::shared_ptr<GameLevel> Level(int id, QTEType type = QTEType::Bubble) {
  auto level = std::make_shared<GameLevel>();
  level->Id = id;
  level->QTEType = type;
  level->StageMusicInfo.Name = "Song " + std::to_string(id);
  return level;
}

class RoomPickersTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    dialogs = dialogtest::MakeDialogManager();
    ModeSelectionPopup::RegisterTemplate();
    SongSelectionPopup::RegisterTemplate();
    MainMenu::LevelView::RegisterTemplates();
  }
  std::shared_ptr<FakeLobbyRoom> Member(const std::string& id) { return std::make_shared<FakeLobbyRoom>(room, id); }
  // The connection is kept in the fixture, so the final choice is still recorded after this method
  // returns.
  ModeSelectionPopup* OpenModes(const std::shared_ptr<FakeLobbyRoom>& member, std::vector<QTEType> types) {
    ModeSelectionPopup* popup = dialogs->OpenModeSelectionPopup(ModeSelectionModel{std::move(types), member});
    connections.push_back(
        popup->OnModeFinallySelectedEvent.Connect([this](QTEType type) { finalModes.push_back(type); }));
    return popup;
  }
  // Ids start at 100, so the tile at index i shows song 100 + i: a count of 3 offers 100, 101 and
  // 102.
  SongSelectionPopup* OpenSongs(const std::shared_ptr<FakeLobbyRoom>& member, int count) {
    std::vector<std::shared_ptr<GameLevel>> levels;
    for (int i = 0; i < count; ++i) {
      levels.push_back(Level(100 + i));
    }
    SongSelectionPopup* popup = dialogs->OpenSongSelectionPopup(SongSelectionModel{levels, member});
    connections.push_back(popup->OnSongFinallySelectedEvent.Connect([this](int id) { finalSongs.push_back(id); }));
    return popup;
  }
  static void Wait(float seconds) { engine::HeadlessDriver::Step(seconds, 1.0f / 30.0f); }
  // The last room write of that key, as the service would report it.
  std::optional<int> Written(const std::string& key) const {
    // Stays empty if the key was never written, which keeps "no write" apart from a written 0.
    std::optional<int> value;
    for (const auto& [written, v] : room->writes) {
      if (written == key) {
        value = v;
      }
    }
    return value;
  }

  std::shared_ptr<PlayerAccount> account;
  DialogManager* dialogs = nullptr;
  std::shared_ptr<SharedRoom> room = std::make_shared<SharedRoom>();
  std::vector<QTEType> finalModes;
  std::vector<int> finalSongs;
  std::vector<engine::Connection> connections;
};

TEST_F(RoomPickersTest, PublicModeIsDrawnByTheMasterAndShownAfterItArrives) {
  auto master = Member("master");
  auto guest = Member("guest");
  ModeSelectionPopup* mine = OpenModes(master, {QTEType::Waterfall});
  ModeSelectionPopup* theirs = OpenModes(guest, {QTEType::Waterfall});
  ASSERT_EQ(Written("DanceType"), static_cast<int>(QTEType::Waterfall)) << "one offered mode is always drawn";
  EXPECT_EQ(room->writes.size(), 1u) << "only the master writes";
  EXPECT_EQ(mine->QTESelection()->SelectedMode(), QTEType::Beat) << "nothing shows before the room reports it";

  // The fake room does not pass the write on, so both pickers are told by hand, as the service
  // would tell them.
  mine->SelectMode(QTEType::Waterfall);
  theirs->SelectMode(QTEType::Waterfall);
  // Times count from SelectMode: nothing at 2.9 s, the mode on screen at 3.1 s, and the master's
  // final choice by 5.2 s. The two checks around 3 s pin the delay from both sides.
  Wait(2.9f);
  EXPECT_EQ(theirs->QTESelection()->SelectedMode(), QTEType::Beat);
  Wait(0.2f);
  EXPECT_EQ(mine->QTESelection()->SelectedMode(), QTEType::Waterfall);
  EXPECT_EQ(theirs->QTESelection()->SelectedMode(), QTEType::Waterfall);
  EXPECT_TRUE(finalModes.empty());
  Wait(2.1f);
  EXPECT_EQ(finalModes, (std::vector<QTEType>{QTEType::Waterfall})) << "the master's picker alone goes on";
  EXPECT_EQ(dialogs->CountOpenDialogs(), 1) << "the guest waits for the room";
}

// An empty offer still ends in a write, so the room is not left without a mode.
TEST_F(RoomPickersTest, PublicDrawWithNoModesFallsOnTheFirstFamily) {
  OpenModes(Member("master"), {});
  EXPECT_EQ(Written("DanceType"), static_cast<int>(QTEType::Bubble));
}

TEST_F(RoomPickersTest, PrivateModeIsPickedByTheMasterAndMirroredToOthers) {
  room->isPublic = false;
  auto master = Member("master");
  auto guest = Member("guest");
  ModeSelectionPopup* mine = OpenModes(master, {QTEType::Bubble, QTEType::Reflect});
  ModeSelectionPopup* theirs = OpenModes(guest, {QTEType::Bubble, QTEType::Reflect});
  EXPECT_TRUE(room->writes.empty());
  // The master sees Continue from the start but cannot press it yet; the guest does not see it at
  // all.
  ASSERT_TRUE(mine->ContinueButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(mine->ContinueButton()->IsInteractable()) << "Continue waits for a pick";
  EXPECT_FALSE(theirs->ContinueButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(theirs->QTESelection()->ToggleOf(QTEType::Bubble)->Toggle()->IsEnabled()) << "guests get no input";
  EXPECT_FALSE(mine->QTESelection()->ToggleOf(QTEType::Waterfall)->Toggle()->IsInteractable()) << "not offered";

  mine->QTESelection()->ToggleOf(QTEType::Reflect)->Toggle()->SetIsOn(true);
  EXPECT_EQ(Written("DanceType"), static_cast<int>(QTEType::Reflect));
  EXPECT_TRUE(mine->ContinueButton()->IsInteractable());
  theirs->SelectMode(QTEType::Reflect);
  EXPECT_EQ(theirs->QTESelection()->SelectedMode(), QTEType::Reflect);

  // Closing asks the room to close every picker; the button itself closes nothing.
  mine->CloseButton()->OnClick().Invoke();
  EXPECT_EQ(Written("CloseDialogs"), 1);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 2);
  // Continue still works after the close button, because the close request was written to the room
  // and nobody has passed it back to the pickers.
  mine->ContinueButton()->OnClick().Invoke();
  EXPECT_EQ(finalModes, (std::vector<QTEType>{QTEType::Reflect}));
}

TEST_F(RoomPickersTest, BansMarkTheirSongsAndTheDrawSkipsThem) {
  auto master = Member("master");
  SongSelectionPopup* popup = OpenSongs(master, 3);
  std::vector<std::shared_ptr<FakeLobbyRoom>> others;
  for (const char* id : {"a", "b", "c"}) {
    others.push_back(Member(id));
  }
  // Four bans of one song show three marks.
  popup->LevelsViews()[0]->Button()->OnClick().Invoke();
  for (const auto& other : others) {
    other->SetSongBan(100);
  }
  EXPECT_EQ(popup->BanHolders()[0]->ShownCount(), 3);
  // A second ban moves the member's mark.
  others[0]->SetSongBan(101);
  EXPECT_EQ(popup->BanHolders()[0]->ShownCount(), 3);
  EXPECT_EQ(popup->BanHolders()[1]->ShownCount(), 1);
  others[1]->SetSongBan(101);
  // After b's move, 100 and 101 are both banned and 102 alone is free. The draw is random, so it
  // is repeated; a single hit could be luck.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(popup->GetRandomSongId(), 102);
  }
  // Everything banned: any offered song.
  others[2]->SetSongBan(102);
  std::vector<int> drawn;
  // Now the master bans 100, a and b ban 101, and c bans 102. If the draw is even, the chance that
  // 60 draws miss a given song is (2/3)^60, far below one in a billion.
  for (int i = 0; i < 60; ++i) {
    drawn.push_back(popup->GetRandomSongId());
  }
  for (int id : {100, 101, 102}) {
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), id), drawn.end()) << id;
  }
}

TEST_F(RoomPickersTest, PublicSongIsDrawnAfterTheCountdownSpunToAndStarted) {
  auto master = Member("master");
  auto guest = Member("guest");
  // Banned before either picker opens, so the pickers must also take in bans that are already in
  // the room.
  guest->SetSongBan(101);
  SongSelectionPopup* mine = OpenSongs(master, 4);
  SongSelectionPopup* theirs = OpenSongs(guest, 4);
  EXPECT_EQ(mine->CountdownText()->GetText(), "20.0");
  // The countdown stands still for the first 5 s: after 15 s in all, 10 of the 20 seconds are
  // left. Only the first two characters are compared, as the tenths depend on the frame steps.
  Wait(5.0f + 10.0f);
  EXPECT_EQ(theirs->CountdownText()->GetText().substr(0, 2), "10");
  // At 25.2 s the countdown has run out but nothing is written yet; the draw follows within the
  // next 1.5 s.
  Wait(10.2f);
  EXPECT_EQ(mine->CountdownText()->GetText(), "0.0") << "never below zero";
  EXPECT_FALSE(Written("StageId"));
  Wait(1.5f);
  const std::optional<int> drawn = Written("StageId");
  ASSERT_TRUE(drawn);
  EXPECT_NE(*drawn, 101);
  EXPECT_TRUE(mine->TilesDisabled());

  mine->SelectSong(*drawn);
  theirs->SelectSong(*drawn);
  Wait(5.1f);
  // The spin ends on the drawn song at the top, ten laps on.
  const float step = mine->Scroll()->Step();
  const int index = *drawn - 100;
  // With four songs, ten laps are 40 steps. If 102 is drawn, its index is 2 and the scroll must
  // stop at 42 steps.
  EXPECT_NEAR(mine->Scroll()->Position(), step * static_cast<float>(index + 10 * 4), 0.01f);
  ASSERT_NE(theirs->SelectedLevel(), nullptr);
  EXPECT_EQ(theirs->SelectedLevel()->Id, *drawn);
  EXPECT_TRUE(finalSongs.empty());
  // The spin has ended by 5.1 s, yet the final choice comes about 3 s later, which leaves the song
  // on show before the match.
  Wait(3.1f);
  EXPECT_EQ(finalSongs, (std::vector<int>{*drawn})) << "the master alone starts the match";
}

TEST_F(RoomPickersTest, ASingleSongIsHighlightedWithoutASpin) {
  SongSelectionPopup* popup = OpenSongs(Member("master"), 1);
  popup->SelectSong(100);
  // Checked with no Wait in between: with one song the selection is immediate, and just the 3 s
  // before the final choice remain.
  EXPECT_EQ(popup->SelectedLevel()->Id, 100);
  EXPECT_TRUE(popup->LevelsViews()[0]->Highlight()->ActiveSelf());
  Wait(3.1f);
  EXPECT_EQ(finalSongs, (std::vector<int>{100}));
}

TEST_F(RoomPickersTest, PrivateGuestsScrollToTheMastersPick) {
  room->isPublic = false;
  auto master = Member("master");
  SongSelectionPopup* mine = OpenSongs(master, 8);
  SongSelectionPopup* theirs = OpenSongs(Member("guest"), 8);
  EXPECT_FALSE(mine->CountdownHolder()->ActiveSelf());
  EXPECT_FALSE(mine->ContinueButton()->IsInteractable());
  // In a private room the master's press on a tile picks the song instead of banning it. Tile 7 is
  // the last of eight, far enough down that showing it pushes tile 0 out of view.
  mine->LevelsViews()[7]->Button()->OnClick().Invoke();
  ASSERT_EQ(Written("StageId"), 107);
  EXPECT_TRUE(mine->ContinueButton()->IsInteractable());
  theirs->SelectSong(107);
  Wait(1.1f);
  EXPECT_EQ(theirs->SelectedLevel()->Id, 107);
  EXPECT_TRUE(theirs->LevelsViews()[7]->gameObject()->ActiveInHierarchy()) << "the pick is scrolled into view";
  EXPECT_FALSE(theirs->LevelsViews()[0]->gameObject()->ActiveInHierarchy());
  theirs->SelectSong(999); // not offered: only logged
  EXPECT_EQ(theirs->SelectedLevel()->Id, 107);
  mine->ContinueButton()->OnClick().Invoke();
  EXPECT_EQ(finalSongs, (std::vector<int>{107}));
}

} // namespace
} // namespace Marivel
