/*
 * Builds the room selection and lobby scenes in code. Both builders follow the same path: create a
 * canvas root, lay the backdrop first, add the controls while storing them in a Parts struct, and
 * finally add the screen component and pass it the struct. Lists such as rooms and member cards
 * are left empty, with a spawner that names the template of their items. The lobby is split over
 * two roots, its own canvas and a separate overlay for the dancers, whose slots must line up.
 */
#include "game/multiplayer/MultiplayerScenes.h"

#include "character_menu/team/CharacterSelectionWindow.h"
#include "character_menu/tiles/CharacterPairView.h"
#include "dancers/views/CharactersPairView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/layout/MenuLayout.h"
#include "game/menus/TopBarLayout.h"
#include "multiplayer/room/LobbySlotPlate.h"
#include "multiplayer/room/MultiplayerLobby.h"
#include "multiplayer/room/MultiplayerPlayerPreviewItem.h"
#include "multiplayer/room/MultiplayerPlayerPreviewManager.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "multiplayer/rooms/MultiplayerRoomSelectionScreen.h"
#include "multiplayer/rooms/MultiplayerRoomView.h"
#include "multiplayer/voice/VoiceChatConnector.h"

#include <string>

namespace Marivel::Game {

namespace {

using Multiplayer::MultiplayerLayout;

// The scene's backdrop under everything else.
void Backdrop(engine::GameObject& root, const std::string& sprite) {
  // Has to be called before the other children are added for the picture to lie beneath them.
  // Raycasts are off so that the backdrop is no hit target.
  MenuLayout::Image(MenuLayout::Stretched(root, "Backdrop"), sprite)->SetRaycastTarget(false);
}

// A slot's name plate over its dancers' heads and its ready mark under its floor, both within the
// slot's width.
Multiplayer::LobbySlotPlate* SlotPlate(engine::GameObject& floors, const std::string& index, float x) {
  // The holder shares the slot's x and is 700 tall, so it reaches 350 up and down. The name plate
  // covers 268 to 332 and the ready mark -348 to -296, just below the floor picture, which ends at
  // -295.
  engine::GameObject* holder =
      PopupLayout::Rect(floors, "SlotPlate" + index, {x, 0.0f}, {340.0f, 700.0f})->gameObject();
  engine::Image* plate =
      MultiplayerLayout::Picture(*holder, "NamePlate", {0.0f, 300.0f}, {340.0f, 64.0f}, "Multiplayer/NamePlate");
  engine::Text* name = PopupLayout::Label(*plate->gameObject(), "Name", {0.0f, 0.0f}, {308.0f, 52.0f}, 30.0f);
  // Names are shown as typed: with rich text off, markup inside a nickname cannot restyle the
  // label.
  name->SetRichText(false);
  engine::Image* mark =
      MultiplayerLayout::Picture(*holder, "ReadyMark", {0.0f, -322.0f}, {200.0f, 52.0f}, "Multiplayer/ReadyMark");
  MultiplayerLayout::Picture(*mark->gameObject(), "Check", {-66.0f, 0.0f}, {40.0f, 40.0f}, "Multiplayer/ReadyCheck");
  MenuLayout::Caption(*mark->gameObject(), "Caption", {18.0f, 0.0f}, {124.0f, 44.0f}, 28.0f,
                      "MULTIPLAYER_READY_TOGGLE");
  auto* view = holder->AddComponent<Multiplayer::LobbySlotPlate>();
  // The view gets the plate and the mark as whole objects, so hiding either takes its text and
  // pictures with it.
  view->SetParts({plate->gameObject(), name, mark->gameObject()});
  return view;
}

} // namespace

void MultiplayerScenes::BuildRoomSelection(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("MultiplayerRoomSelectionCanvas");
  MultiplayerRoomSelectionScreen::Parts parts;
  parts.canvas = MenuLayout::Canvas(*root, 10);
  Backdrop(*root, "Multiplayer/RoomsBackground");
  parts.topBarView = TopBarLayout::Build(*root);
  parts.backButton =
      MenuLayout::CaptionButton(*root, "BackButton", {-780.0f, 330.0f}, {260.0f, 96.0f}, "MULTIPLAYER_BACK_BUTTON");
  MultiplayerLayout::Caption(*root, "Hint", {0.0f, 330.0f}, {1100.0f, 70.0f}, 34.0f, "MULTIPLAYER_ROOM_SELECTION_HINT");

  // An empty row for the room tiles: the spawner adds them to the rect itself, and the layout
  // group centres them 40 apart, so the tiles need no positions of their own.
  engine::RectTransform* list = PopupLayout::Rect(*root, "Rooms", {0.0f, 20.0f}, {1800.0f, 540.0f});
  auto* row = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(40.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto* spawner = list->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(list);
  spawner->SetTemplate(MultiplayerRoomView::TEMPLATE);
  parts.roomViewsSpawner = spawner;

  engine::Image* teamPanel =
      MultiplayerLayout::Picture(*root, "TeamPanel", {-560.0f, -380.0f}, {720.0f, 300.0f}, "Multiplayer/TeamPanel");
  teamPanel->SetType(engine::ImageType::Sliced);
  MultiplayerLayout::Caption(*teamPanel->gameObject(), "TeamTitle", {-250.0f, 0.0f}, {200.0f, 120.0f}, 34.0f,
                             "MULTIPLAYER_TEAM_TITLE");
  parts.characterPairView = CharacterPairView::Build(*teamPanel->gameObject(), "TeamPair", {100.0f, 0.0f});
  // Shrinks the pair to four fifths in width and height to suit the 300-tall panel; depth keeps
  // its scale.
  parts.characterPairView->gameObject()->GetComponent<engine::RectTransform>()->SetLocalScale({0.8f, 0.8f, 1.0f});
  // The three buttons share the panel's height line. With positions as centres they cover -100 to
  // 340, 370 to 710 and 730 to 870, while the team panel ends at -200.
  parts.selectCharactersButton = MenuLayout::CaptionButton(*root, "SelectCharactersButton", {120.0f, -380.0f},
                                                           {440.0f, 120.0f}, "MULTIPLAYER_SELECT_TEAM_BUTTON");
  parts.rewardsButton = MenuLayout::CaptionButton(*root, "RewardsButton", {540.0f, -380.0f}, {340.0f, 120.0f},
                                                  "MULTIPLAYER_REWARDS_BUTTON");
  parts.leaderboardButton =
      MenuLayout::CaptionButton(*root, "LeaderboardButton", {800.0f, -380.0f}, {140.0f, 120.0f}, "");
  MultiplayerLayout::Picture(*parts.leaderboardButton->gameObject(), "Icon", {0.0f, 0.0f}, {80.0f, 80.0f},
                             "Multiplayer/Cup");

  // Built after the other controls, so that it comes last among the root's children and can open
  // above them.
  auto* window = CharacterSelectionWindow::Build(*root);
  parts.characterSelectionWindow = window;
  auto* screen = root->AddComponent<MultiplayerRoomSelectionScreen>();
  screen->SetParts(parts);
}

void MultiplayerScenes::BuildLobby(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("MultiplayerLobbyCanvas");
  MultiplayerLobby::Parts parts;
  parts.canvas = MenuLayout::Canvas(*root, 10);
  Backdrop(*root, "Multiplayer/LobbyBackground");

  // The header: back, the room's name and kind, the local nickname.
  parts.backButton =
      MenuLayout::CaptionButton(*root, "BackButton", {-780.0f, 460.0f}, {260.0f, 96.0f}, "MULTIPLAYER_BACK_BUTTON");
  parts.roomNameText = PopupLayout::Label(*root, "RoomName", {-180.0f, 480.0f}, {760.0f, 70.0f}, 52.0f);
  // The room's name is shown literally as well, for the same reason as the nicknames on the slot
  // plates.
  parts.roomNameText->SetRichText(false);
  parts.roomTypeText = PopupLayout::Label(*root, "RoomType", {-180.0f, 395.0f}, {760.0f, 90.0f}, 28.0f);
  parts.nicknameText = PopupLayout::Label(*root, "Nickname", {520.0f, 470.0f}, {420.0f, 60.0f}, 36.0f);
  parts.rewardsButton = MenuLayout::CaptionButton(*root, "RewardsButton", {600.0f, 385.0f}, {260.0f, 90.0f},
                                                  "MULTIPLAYER_REWARDS_BUTTON");
  parts.leaderboardButton = MenuLayout::CaptionButton(*root, "LeaderboardButton", {770.0f, 385.0f}, {90.0f, 90.0f}, "");
  MultiplayerLayout::Picture(*parts.leaderboardButton->gameObject(), "Icon", {0.0f, 0.0f}, {64.0f, 64.0f},
                             "Multiplayer/Cup");
  parts.friendsListButton = MenuLayout::CaptionButton(*root, "FriendsListButton", {870.0f, 385.0f}, {90.0f, 90.0f}, "");
  MultiplayerLayout::Picture(*parts.friendsListButton->gameObject(), "Icon", {0.0f, 0.0f}, {64.0f, 64.0f},
                             "Multiplayer/Friends");

  // The member slots, side by side on the stage: their floors on the lobby's canvas, the dancers
  // in frames on a screen overlay of their own that draws nothing else (dancers are drawn in
  // front of the interface from a frame in screen space).
  engine::RectTransform* floors = PopupLayout::Rect(*root, "Slots", {-180.0f, -20.0f}, {1480.0f, 620.0f});
  // The stage rect repeats the position and size of the floors' rect exactly. The two sit on
  // different roots, so a change to one has to be made to the other, or the dancers no longer
  // stand on their floors.
  engine::GameObject* stageRoot = MenuLayout::ScreenOverlay("MultiplayerLobbyStage");
  engine::RectTransform* stage = PopupLayout::Rect(*stageRoot, "Slots", {-180.0f, -20.0f}, {1480.0f, 620.0f});
  parts.stage = stageRoot;
  for (int i = 0; i < LOBBY_SLOTS; ++i) {
    const std::string index = std::to_string(i);
    // Centres the slots around zero, 370 apart. Dividing by 2.0f keeps the half step: with four
    // slots, x would be -555, -185, 185 and 555, which also fills the 1480 width exactly. Slots
    // are 340 wide, so 30 remains between neighbours.
    const float x = (static_cast<float>(i) - (LOBBY_SLOTS - 1) / 2.0f) * 370.0f;
    MultiplayerLayout::Picture(*floors->gameObject(), "SlotFloor" + index, {x, -250.0f}, {340.0f, 90.0f},
                               "Multiplayer/SlotFloor");
    engine::RectTransform* stand =
        PopupLayout::Rect(*stage->gameObject(), "SlotStand" + index, {x, 0.0f}, {340.0f, 600.0f});
    engine::RectTransform* frame = PopupLayout::Stretched(*stand->gameObject(), "Slot" + index);
    // Slots, stands and plates grow together in this loop, so one index means the same member slot
    // in all three. The stand is the outer object around the dancers' frame. The plate goes on the
    // floors' side, because the overlay is meant for dancers alone.
    parts.slots.push_back(Dancers::CharactersPairView::Build(*frame));
    parts.stands.push_back(stand->gameObject());
    parts.plates.push_back(SlotPlate(*floors->gameObject(), index, x));
  }

  // The members' cards with their scores and stickers.
  engine::RectTransform* strip = PopupLayout::Rect(*root, "Previews", {760.0f, 20.0f}, {380.0f, 600.0f});
  auto* column = strip->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(16.0f);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* cards = strip->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  cards->SetTargetTransform(strip);
  cards->SetTemplate(Multiplayer::MultiplayerPlayerPreviewItem::TEMPLATE);
  auto* previews = strip->gameObject()->AddComponent<Multiplayer::MultiplayerPlayerPreviewManager>();
  previews->SetSpawner(cards);
  parts.previews = previews;

  // Start on the master, the ready toggle on everybody else; right of the chat panel's bar.
  parts.startButton =
      MenuLayout::CaptionButton(*root, "StartButton", {-90.0f, -430.0f}, {380.0f, 120.0f}, "MULTIPLAYER_START_BUTTON");
  // Takes exactly the start button's rect, so the two would cover each other if both were shown.
  parts.readyToggle = MultiplayerLayout::CaptionToggle(*root, "ReadyToggle", {-90.0f, -430.0f}, {380.0f, 120.0f},
                                                       "MULTIPLAYER_READY_TOGGLE", nullptr);

  // Voice: the controls show once the voice room is joined.
  engine::GameObject* voiceRoot = PopupLayout::Rect(*root, "Voice", {760.0f, -400.0f}, {380.0f, 200.0f})->gameObject();
  // The controls are a child of the object that carries the connector, so they can be hidden while
  // the connector itself stays active.
  engine::GameObject* controls =
      PopupLayout::Rect(*voiceRoot, "VoiceControls", {0.0f, 0.0f}, {380.0f, 200.0f})->gameObject();
  Multiplayer::VoiceChatConnector::Parts voiceParts;
  voiceParts.voiceControls = controls;
  // Mind the names: the field for the players' audio takes the toggle captioned for receiving, and
  // the field for one's own audio takes the one captioned for transmitting.
  voiceParts.transmitPlayersAudioToggle = MultiplayerLayout::CaptionToggle(
      *controls, "ReceiveVoiceToggle", {0.0f, 50.0f}, {380.0f, 84.0f}, "MULTIPLAYER_VOICE_RECEIVE_TOGGLE", nullptr);
  voiceParts.transmitMineAudioToggle = MultiplayerLayout::CaptionToggle(
      *controls, "TransmitVoiceToggle", {0.0f, -50.0f}, {380.0f, 84.0f}, "MULTIPLAYER_VOICE_TRANSMIT_TOGGLE", nullptr);
  auto* voice = voiceRoot->AddComponent<Multiplayer::VoiceChatConnector>();
  voice->SetParts(voiceParts);
  parts.voice = voice;

  auto* lobby = root->AddComponent<MultiplayerLobby>();
  // Comes last because parts must already hold the slots from the loop, the previews and the voice
  // connector.
  lobby->SetParts(parts);
}

} // namespace Marivel::Game
