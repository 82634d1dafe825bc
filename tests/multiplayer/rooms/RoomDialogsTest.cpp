/*
 * Drives the room choice and room creation dialogs through a headless engine, and checks the rules
 * for room names. The fixture makes a dialog manager, registers both popup templates and loads the
 * two caption formats. A test then opens a popup, invokes button clicks directly and reads back
 * labels and reported events. Dialogs close over a frame, so a test advances the driver before it
 * counts open dialogs. The name rules at the end are called directly, without a dialog.
 */
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/RoomCreationPopup.h"
#include "multiplayer/rooms/RoomName.h"

#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RichText.h"
#include "foundation/localization/LocalizationManager.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace Marivel {
namespace {

using Multiplayer::RoomName;

class RoomDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    dialogs = dialogtest::MakeDialogManager();
    MultiplayerChoicePopup::RegisterTemplate();
    RoomCreationPopup::RegisterTemplate();
    // The popups build their captions from these two keys, so they must be loaded before a popup
    // opens. With the number 5 the join format gives "Join for 5".
    Localization::LocalizationManager::SetLocalizationFileData(
        "KEYS\tEnglish\nROOMSELECTION_JOINFORMAT\tJoin for {0}\nROOMSELECTION_CREATEFORMAT\tCreate for {0}");
  }
  RoomCreationPopup* OpenCreation(std::vector<PlayFabPrice> prices = {{"PE", 1}}) {
    RoomCreationPopup* popup =
        dialogs->OpenRoomCreationPopup(RoomCreationSettings("New room", std::move(prices), "Club"));
    // The optional stays empty until the popup reports, so a test can tell no report at all from a
    // report of a room with an empty name.
    connection = popup->OnCreateRoomEvent.Connect([this](bool isPublic, const std::string& name) {
      created = std::pair{isPublic, name};
    });
    return popup;
  }
  bool Open() const { return dialogs->CountOpenDialogs() > 0; }

  DialogManager* dialogs = nullptr;
  std::optional<std::pair<bool, std::string>> created;
  engine::Connection connection;
};

TEST_F(RoomDialogsTest, ChoiceReportsOnceAndClosing) {
  struct Case {
    const char* press;
    int creates;
    int joins;
  };
  for (const Case& c : {Case{"create", 1, 0}, Case{"join", 0, 1}, Case{"close", 0, 0}}) {
    MultiplayerChoicePopup* popup = dialogs->OpenMultiplayerChoicePopup("Neon Hall", 5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText()->GetText(), "Neon Hall");
    EXPECT_EQ(popup->JoinButtonText()->GetText(), "Join for 5");
    // The counters start again at zero for each case, so a press that reported twice would show as
    // 2.
    int creates = 0;
    int joins = 0;
    auto a = popup->OnCreateRoomEvent.Connect([&creates] { ++creates; });
    auto b = popup->OnJoinRoomEvent.Connect([&joins] { ++joins; });
    engine::Button* button = std::string(c.press) == "create" ? popup->CreateButton()
                             : std::string(c.press) == "join" ? popup->JoinButton()
                                                              : popup->CloseButton();
    button->OnClick().Invoke();
    button->OnClick().Invoke(); // a second press in the closing frame
    engine::HeadlessDriver::Frames(1);
    EXPECT_EQ(creates, c.creates) << c.press;
    EXPECT_EQ(joins, c.joins) << c.press;
    EXPECT_FALSE(Open()) << c.press;
  }
}

TEST_F(RoomDialogsTest, CreationStartsPublicWithThePrefilledNameAndPrices) {
  RoomCreationPopup* popup = OpenCreation({{"PE", 1}, {"SO", 20}});
  EXPECT_EQ(popup->TitleText()->GetText(), "New room");
  EXPECT_EQ(popup->RoomNameField()->GetText(), "Club");
  // Each price is written as amount, space, sprite tag and space, and prices are joined with ", ".
  // PE maps to sprite 11 and SO to sprite 14.
  EXPECT_EQ(popup->CreateButtonText()->GetText(), "Create for 1 <sprite=11> , 20 <sprite=14> ");
  EXPECT_TRUE(popup->PublicToggle()->IsOn());
  EXPECT_FALSE(popup->PrivateToggle()->IsOn());
  // With no prices the placeholder is replaced by nothing, which leaves the space of the format at
  // the end.
  EXPECT_EQ(RoomCreationPopup::CreateButtonCaption({}), "Create for ");

  // The toggles are exclusive, so the public one tells the kind of room.
  popup->PrivateToggle()->SetIsOn(true);
  EXPECT_FALSE(popup->PublicToggle()->IsOn());
  popup->CreateButton()->OnClick().Invoke();
  ASSERT_TRUE(created);
  EXPECT_EQ(*created, (std::pair<bool, std::string>{false, "Club"}));
}

TEST_F(RoomDialogsTest, TheNameTakesNoTwentyFirstCharacterAndMayBeEmpty) {
  RoomCreationPopup* popup = OpenCreation();
  engine::InputField* field = popup->RoomNameField();
  // The popup opens with "Club" in the field. It is cleared first so that the typed text alone
  // fills the twenty places.
  field->SetText("");
  field->TypeText("Twenty characters ok");
  field->TypeText("!");
  EXPECT_EQ(field->GetText(), "Twenty characters ok");
  field->SetText("Танцпол для своих ребят!"); // 24 characters, 45 bytes
  // Setting text from code is cut as well, and the limit counts characters rather than bytes, so
  // Cyrillic text keeps 20 letters.
  EXPECT_EQ(RoomName::Length(field->GetText()), 20);
  field->SetText("");
  popup->CreateButton()->OnClick().Invoke();
  ASSERT_TRUE(created);
  EXPECT_EQ(*created, (std::pair<bool, std::string>{true, ""}));
}

TEST_F(RoomDialogsTest, CancelAndOverlayCloseWithoutReporting) {
  // The first pass presses cancel, the second the overlay behind the popup.
  for (int i = 0; i < 2; ++i) {
    RoomCreationPopup* popup = OpenCreation();
    (i == 0 ? popup->CancelButton() : popup->OverlayButton())->OnClick().Invoke();
    engine::HeadlessDriver::Frames(1);
    EXPECT_FALSE(created);
    EXPECT_FALSE(Open());
  }
}

TEST(RoomNameTest, NamesAreShortPlainText) {
  struct Case {
    std::string typed;
    bool acceptable;
    std::string shown;
  };
  const Case cases[] = {
      {"", true, ""},
      {"Neon Hall", true, "Neon Hall"},
      {"12345678901234567890", true, "12345678901234567890"},
      {"123456789012345678901", false, "12345678901234567890"},
      {"Line\nbreak", false, "Linebreak"},
      {"bad\xff", false, "bad"},
  };
  for (const Case& c : cases) {
    // The check judges the text as typed, while the display form repairs it: 21 digits are cut to
    // 20, the line break is dropped and so is the byte 0xff, which is not valid UTF-8.
    EXPECT_EQ(RoomName::IsAcceptable(c.typed), c.acceptable) << c.typed;
    EXPECT_EQ(RoomName::ForDisplay(c.typed), c.shown) << c.typed;
  }
  // Markup from another player's client reads as typed.
  EXPECT_EQ(engine::RichText::Strip(RoomName::ForDisplay("<color=red>x</color>")), "<color=red>x</color>");
}

} // namespace
} // namespace Marivel
